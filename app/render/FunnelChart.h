// FunnelChart.h: the play report's pictures: the per-level funnel and the death-rate curve.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace slidegate {

/// One level's counts as the charts draw them.
struct FunnelBar {
    int level = 0;
    int players = 0, playersWon = 0;
    int starts = 0, wins = 0, deathsBySpike = 0, deathsByDoor = 0, timeouts = 0;
};

/// Two panels over the level numbers: above, the players who reached each level and those
/// who won it; below, each level's starts split by how they ended (won, spike, door, timeout,
/// other: restarted or given up). PNG. False with the reason in `error` on failure.
bool WriteFunnelChart(const std::filesystem::path& file, const std::vector<FunnelBar>& levels,
                      std::string& error);

/// Deaths per start and timeouts per start, as two curves over the level numbers. PNG.
bool WriteDeathRateChart(const std::filesystem::path& file, const std::vector<FunnelBar>& levels,
                         std::string& error);

}  // namespace slidegate
