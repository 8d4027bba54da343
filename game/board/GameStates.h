// GameStates.h: the play states of a level.
#pragma once

#include <cstdint>

namespace slidegate {

enum class GameStates : std::int32_t {
    Start = 0,
    Run = 1,
    Pause = 2,
    PauseGame = 3,
    End = 4,
    Lose = 5,
    Hammer = 6,
};

/// "Start", "Run", ...; throws std::out_of_range for a value outside 0..6.
const char* GameStateName(GameStates state);

}  // namespace slidegate
