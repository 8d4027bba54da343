// DifficultyPlot.h: the campaign's difficulty curve drawn over the level numbers, as PNG or SVG.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace slidegate {

struct PlotLevel {
    int number = 0;
    int par = 0;              ///< 0 when the level cannot be won
    double deadEndShare = 0;  ///< share of first swipes that can no longer win
    bool measured = false;    ///< `deadEndShare` was measured
    bool hard = false;        ///< one of the game's hard levels
};

/// Draws par as a line of points over the level numbers, hard levels as larger red points,
/// and each measured level's dead-end share as a bar under the curve. Writes SVG when the
/// file name ends in ".svg", PNG otherwise. False with the reason in `error` on failure.
bool WriteDifficultyPlot(const std::filesystem::path& file, const std::vector<PlotLevel>& levels,
                         std::string& error);

}  // namespace slidegate
