// Level.h: the root of a placed level: its countdown, its centre point, its blocks, and the
// board's size and cell mapping.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/LevelFile.h"

namespace slidegate {

class Block;
class GridMovement;

/// A piece at rest stands this close to its cell's centre, in cells.
constexpr float kOnCentre = 0.001f;

class Level : public sg::Component {
  public:
    std::int32_t timeCountDown = 60;
    sg::Ref<sg::Node> centerPoint;
    /// The blocks that must leave; shared with LevelMananger, which removes them as they go.
    std::shared_ptr<std::vector<Block*>> lsBlock = std::make_shared<std::vector<Block*>>();

    /// The level file it was built from (board size and characters, for drawing and reports).
    std::shared_ptr<const LevelFile> file;

    std::int32_t TimeCountDown() const { return timeCountDown; }
    /// Whether an active block of the level is about to enter `cell`.
    bool BlockArriving(sg::Vec2 cell) const;
    /// Whether an active swiped block of the level other than `mover` is about to enter `cell`.
    bool PlayerArriving(sg::Vec2 cell, const GridMovement* mover) const;
    /// Lists the level's blocks and swiped blocks, and fills `lsBlock` with the active blocks.
    void Awake() override;

    /// The board cell (col, row as in the level file) nearest to a world position.
    std::array<int, 2> CellOf(sg::Vec3 world) const;
    /// World position of a cell's centre.
    sg::Vec3 CellCenter(int col, int row) const;
    float CellSize() const;
    /// How far a world position lies from the centre of its nearest cell, in cells.
    float OffCentre(sg::Vec3 world) const;

  private:
    void SortOut(sg::Node& n);

    // Every block and swiped block placed in the level, active or not, so a probe need not
    // walk the level's whole tree.
    std::vector<sg::Ref<Block>> placedBlocks_;
    std::vector<sg::Ref<GridMovement>> placedMovers_;
};

}  // namespace slidegate
