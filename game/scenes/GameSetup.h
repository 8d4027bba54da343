// GameSetup.h: what the game registers with the engine before its first scene: component
// classes, board layers, asset loaders and the scenes (read from assets/Config/Scenes).
#pragma once

namespace slidegate {

struct GameScenes {
    static constexpr const char* Start = "Start";
    static constexpr const char* Game = "Game";
    /// The developer's ad test screen; the game's own flow never opens it.
    static constexpr const char* AdsTest = "AdsTest";
};

/// Registers everything; returns false (with the errors logged) when the file of a scene every
/// start loads is bad. The ad test scene is read when it is first loaded.
bool SetUpGame();

}  // namespace slidegate
