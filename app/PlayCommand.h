// PlayCommand.h: `slidegate play`, the game for a player, in a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace slidegate {

struct PlayOptions {
    std::filesystem::path dataDir;  // the player's data folder
    std::optional<std::filesystem::path> levelFile;
    std::filesystem::path assets;  // empty: the built-in assets folder
    int frames = 0;                // quit after this many frames; 0: when the window closes
    bool dev = false;
    std::string scene;  // empty: the start scene
};

/// Plays until the window is closed (or `frames` have run), then runs the quit hooks, which
/// save. Returns 2, having said so, when there is no display or the level file is broken.
int RunPlay(const PlayOptions& options);

}  // namespace slidegate
