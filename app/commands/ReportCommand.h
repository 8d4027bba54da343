// ReportCommand.h: `slidegate report`: the per-level funnel of players' analytics logs, as
// CSV, charts and a one-page HTML summary.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace slidegate {

/// What the logs tell of one level, over every player.
struct LevelFunnel {
    int level = 0;
    int players = 0;  ///< players who started it at least once
    int starts = 0;   ///< first starts and restarts
    int wins = 0;
    int deathsBySpike = 0;
    int deathsByDoor = 0;
    int timeouts = 0;
    int losses = 0;    ///< attempts that ended on the lose panel (no heart left)
    int boosters = 0;  ///< hammer, freeze, heart refills and extra time used
    int adverts = 0;   ///< rewarded adverts earned and interstitials shown while on it
    int playersWon = 0;
    int retriesBeforeFirstWin =
        0;  ///< over the players who won it: starts before the win, less one

    double DeathRate() const;  ///< deaths per start
};

struct Funnel {
    std::map<int, LevelFunnel> levels;
    int logs = 0;                       ///< logs read (one per player)
    int events = 0;                     ///< lines read as events
    int skipped = 0;                    ///< damaged lines skipped
    std::vector<std::string> problems;  ///< the first damaged lines, "FILE:LINE: what"
};

/// Reads one player's log into `funnel`; a damaged line is skipped and counted.
void AddLog(std::istream& log, const std::string& source, Funnel& funnel);

/// The funnel as CSV: a header, then one row per level in level order.
std::string FunnelCsv(const Funnel& funnel);

struct ReportRequest {
    std::vector<std::filesystem::path> inputs;  ///< data folders, folders of them, or logs
    std::filesystem::path out;
};

/// Writes funnel.csv, funnel.png, deaths.png and index.html into `out`. Returns 0; 2 when no
/// log could be read or the report cannot be written.
int RunReport(const ReportRequest& request);

}  // namespace slidegate
