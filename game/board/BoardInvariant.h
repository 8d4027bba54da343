// BoardInvariant.h: a check after every physics step, in debug builds: no two solid pieces
// overlap, none overlaps a wall, and a piece at rest stands on a cell centre. A broken
// invariant is logged with the level, the frame and the pieces.
#pragma once

#include "engine/core/Engine.h"

namespace slidegate {

class BoardInvariantCheck : public sg::EngineSystem {
  public:
    static constexpr const char* kMessage = "Board invariant broken";
    void FixedStep() override;
};

}  // namespace slidegate
