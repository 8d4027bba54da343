// Solver.h: the fewest swipes that win a level, by breadth-first search over resting positions.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/board/Direction.h"
#include "game/solver/BoardModel.h"

namespace slidegate {

struct SolveOptions {
    std::size_t maxPositions = 3'000'000;  ///< give up past this many positions
    /// ... or past as many as fit in this many bytes (boards with thousands of pieces)
    std::size_t maxBytes = std::size_t{1} << 30;
};

struct Solution {
    bool solvable = false;
    int par = 0;                    ///< fewest swipes, when solvable
    std::vector<Direction> swipes;  ///< one shortest solution
    std::size_t positions = 0;      ///< distinct resting positions met
    double seconds = 0;
    std::string reason;  ///< why it cannot be won, when it cannot
    /// The search stopped at its limit before it could tell (`reason` says where).
    bool gaveUp = false;
    /// Swipes met within the search whose outcome depends on the game's timing; they are
    /// never part of a solution.
    std::size_t timingDependent = 0;
    std::string timingExample;  ///< the first of them: "after R U, swipe L: <why>"
};

/// Every swipe from every position up to the fewest swipes that win (the whole depth of the
/// last level searched is finished, so the timing count does not depend on swipe order).
/// Deaths, stuck final pushes, races and endless slides are dead ends.
Solution Solve(const BoardModel& model, const SolveOptions& options = {});
/// The same search from a position met in play (a hint from the board as it stands).
Solution SolveFrom(const BoardModel& model, const ModelPosition& from,
                   const SolveOptions& options = {});

/// "R", "U", "L" or "D".
char SwipeLetter(Direction direction);
/// "R U L D" for a list of swipes.
std::string SwipeText(const std::vector<Direction>& swipes);

}  // namespace slidegate
