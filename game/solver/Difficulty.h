// Difficulty.h: how hard a level plays, measured over every resting position it can reach.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/solver/BoardModel.h"

namespace slidegate {

struct Difficulty {
    bool measured = false;  ///< every reachable position was explored within the limit
    bool solvable = false;
    int par = 0;                          ///< fewest swipes, when solvable
    std::uint64_t shortestSolutions = 0;  ///< distinct swipe sequences of `par` swipes that win
    /// Share of the four first swipes after which the level can no longer be won (a death, a
    /// race, a stuck push, or a position from which no swipes win).
    double deadEndShare = 0;
    /// Distinct other positions one swipe leads to, on average over the positions explored.
    double branching = 0;
    std::size_t positions = 0;  ///< resting positions reachable from the start
};

/// Explores the whole graph of resting positions breadth first (up to `maxPositions`, fewer on
/// boards of thousands of pieces; past it, `measured` is false and only `positions` is set).
Difficulty MeasureDifficulty(const BoardModel& model, std::size_t maxPositions = 60'000);

}  // namespace slidegate
