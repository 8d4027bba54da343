// GameStates.cpp: the play states' names, as the log and the trace spell them.
#include "game/board/GameStates.h"

#include <stdexcept>
#include <string>

namespace slidegate {

const char* GameStateName(GameStates state) {
    switch (state) {
        case GameStates::Start:
            return "Start";
        case GameStates::Run:
            return "Run";
        case GameStates::Pause:
            return "Pause";
        case GameStates::PauseGame:
            return "PauseGame";
        case GameStates::End:
            return "End";
        case GameStates::Lose:
            return "Lose";
        case GameStates::Hammer:
            return "Hammer";
    }
    throw std::out_of_range("GameStates value " + std::to_string(static_cast<int>(state)) +
                            " is out of range");
}

}  // namespace slidegate
