// ModelAgreement.h: whether the solver's model and the real game agree on where a swipe left
// the board: every piece's cell, what left the board, the blocks left, a death, a halt.
#pragma once

#include <string>

#include "app/headless/HeadlessPlay.h"
#include "game/solver/BoardModel.h"

namespace slidegate {

/// Empty when they agree; otherwise what differs, in one line. An outcome the model reports
/// as timing-dependent agrees with anything (the game may go either way).
std::string CompareWithGame(const SwipeOutcome& model, const BoardRest& game,
                            const BoardModel& board);

}  // namespace slidegate
