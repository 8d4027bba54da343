// LivePosition.h: the board as the game holds it in play, read as the solver's resting position.
#pragma once

#include "game/board/Level.h"
#include "game/solver/BoardModel.h"

namespace slidegate {

/// The pieces still on `level`'s board, in the game's update order, each in the cell nearest
/// to it with the sand it has recorded; `model` is built from the same level file.
ModelPosition LivePosition(const Level& level, const BoardModel& model);

/// False while some piece of the board slides or is carried: its cell is not yet its own.
bool BoardAtRest(const Level& level);

}  // namespace slidegate
