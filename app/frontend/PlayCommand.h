// PlayCommand.h: `slidegate play`, the game for a player, in a window.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/headless/SimRunner.h"

namespace slidegate {

struct PlayOptions {
    std::filesystem::path dataDir;  // the player's data folder
    std::optional<std::filesystem::path> levelFile;
    std::filesystem::path assets;  // empty: the built-in assets folder
    int frames = 0;                // quit after this many frames; 0: when the window closes
    bool dev = false;
    std::string scene;  // empty: the start scene
    // When the program started: the log says how long the first picture took to show.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

/// Plays until the window is closed (or `frames` have run), then runs the quit hooks, which
/// save. Returns 2, having said so, when there is no display or the level file is broken.
int RunPlay(const PlayOptions& options);

/// Runs a headless runner's script in the window, at play speed, as `slidegate sim` would run
/// it (the same virtual clock, input and checks, the same report and status); the game's own
/// input is ignored. The last frame stays shown until the window is closed, or for
/// `holdFrames` frames when that is above zero. Returns 2, having said so, without a display.
int RunScriptInWindow(SimOptions sim, int holdFrames);

}  // namespace slidegate
