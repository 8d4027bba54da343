// GameSetup.h: what the game registers with the engine before its first scene: component
// classes, board layers, asset loaders and the two scenes (read from assets/Config/Scenes).
#pragma once

namespace slidegate {

struct GameScenes {
    static constexpr const char* Start = "Start";
    static constexpr const char* Game = "Game";
};

/// Registers everything; returns false (with the errors logged) when a scene file is bad.
bool SetUpGame();

}  // namespace slidegate
