// Level.cpp: the placed level's root: countdown, centre point, blocks and cell mapping.
#include "game/board/Level.h"

#include <cmath>

#include "engine/core/Node.h"
#include "game/board/Block.h"

namespace slidegate {

void Level::Awake() {
    CollectBlocks();
}

void Level::CollectBlocks() {
    lsBlock->clear();
    for (Block* block : node()->GetComponentsInChildren<Block>(false))
        lsBlock->push_back(block);
}

float Level::CellSize() const {
    return node()->lossyScale().x;
}

std::array<int, 2> Level::CellOf(sg::Vec3 world) const {
    const sg::Vec2 local = node()->InverseTransformPoint(world.xy());
    const int rows = file ? file->rows : 0;
    const int col = static_cast<int>(std::lround(local.x));
    const int row = rows - 1 - static_cast<int>(std::lround(local.y));
    return {col, row};
}

sg::Vec3 Level::CellCenter(int col, int row) const {
    const int rows = file ? file->rows : 0;
    const sg::Vec2 world =
        node()->TransformPoint({static_cast<float>(col), static_cast<float>(rows - 1 - row)});
    return {world.x, world.y, 0};
}

float Level::OffCentre(sg::Vec3 world) const {
    const auto cell = CellOf(world);
    const float size = CellSize();
    const sg::Vec2 off = world.xy() - CellCenter(cell[0], cell[1]).xy();
    return size > 0 ? off.Magnitude() / size : off.Magnitude();
}

}  // namespace slidegate
