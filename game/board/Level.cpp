// Level.cpp: the placed level's root: countdown, centre point, blocks and cell mapping.
#include "game/board/Level.h"

#include <cmath>

#include "engine/core/Node.h"
#include "game/board/Block.h"
#include "game/board/GridMovement.h"

namespace slidegate {

void Level::Awake() {
    // One walk over the whole tree sorts out every block and swiped block, active or not; the
    // active blocks among them are the ones that must leave.
    lsBlock->clear();
    SortOut(*node());
}

void Level::SortOut(sg::Node& n) {
    for (const auto& component : n.components()) {
        if (component->IsDestroyPending()) continue;
        if (auto* block = sg::Node::As<Block>(component.get())) {
            placedBlocks_.emplace_back(block);
            if (n.activeInHierarchy()) lsBlock->push_back(block);
        } else if (auto* mover = sg::Node::As<GridMovement>(component.get())) {
            placedMovers_.emplace_back(mover);
        }
    }
    for (std::size_t i = 0; i < n.children().size(); ++i)
        SortOut(*n.children()[i]);
}

namespace {
// The component is still there, on a node that is active in the hierarchy.
bool Present(const sg::Component* component) {
    return component && !component->IsDestroyPending() && component->node()->activeInHierarchy();
}
}  // namespace

bool Level::BlockArriving(sg::Vec2 cell) const {
    if (!node()->activeInHierarchy()) return false;
    for (const auto& ref : placedBlocks_) {
        const Block* block = ref.get();
        if (Present(block) && block->NextPosition &&
            sg::Vec2::Distance(*block->NextPosition, cell) <= 0.01f)
            return true;
    }
    return false;
}

bool Level::PlayerArriving(sg::Vec2 cell, const GridMovement* mover) const {
    if (!node()->activeInHierarchy()) return false;
    for (const auto& ref : placedMovers_) {
        const GridMovement* other = ref.get();
        if (other != mover && Present(other) && other->ArrivingAt(cell)) return true;
    }
    return false;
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
