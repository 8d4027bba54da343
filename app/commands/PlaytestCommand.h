// PlaytestCommand.h: `slidegate playtest`: simulated players play the campaign in the real
// headless game, each leaving the analytics log a real player's run leaves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace slidegate {

struct PlaytestRequest {
    int players = 20;
    std::uint64_t seed = 1;
    std::filesystem::path out = "playtest";
    int firstLevel = 1, lastLevel = 120;
    /// Starts of one level (the first and every restart) before a player gives the game up.
    int attempts = 10;
    std::filesystem::path assets;  ///< empty: the built-in assets
    bool quiet = false;            ///< no progress lines
};

/// "A-B" (or one level "A"), each from 1 to 100000, A <= B.
std::optional<std::pair<int, int>> ParseLevelRange(const std::string& text);

/// Plays every player in turn into `out/player-NN-MODEL/`; players 1, 3, ... are random, 2, 4,
/// ... greedy. Returns 0, or 2 when the game cannot start.
int RunPlaytest(const PlaytestRequest& request);

}  // namespace slidegate
