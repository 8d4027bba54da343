// BoardInvariant.h: a check after every physics step, in debug builds: no two solid pieces
// overlap, none overlaps a wall, and a piece at rest stands on a cell centre. A broken
// invariant is logged with the level, the frame and the pieces.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FoundObject.h"
#include "engine/core/Node.h"

namespace slidegate {

class Level;
class LevelMananger;

class BoardInvariantCheck : public sg::EngineSystem {
  public:
    static constexpr const char* kMessage = "Board invariant broken";
    void FixedStep() override;

  private:
    /// The level's movable pieces in the tree's order, found once per level: walking the
    /// whole board at every physics step would cost more than the step.
    const std::vector<sg::Ref<sg::Node>>& Pieces(Level& level);

    sg::FoundObject<LevelMananger> manager_;
    sg::Ref<Level> level_;
    std::vector<sg::Ref<sg::Node>> pieces_;
};

}  // namespace slidegate
