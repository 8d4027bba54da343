// LivePosition.cpp: walks the level's pieces in tree order (the update order the model's ids
// follow) and turns each one still on the board into a model piece.
#include "game/solver/LivePosition.h"

#include "engine/core/Node.h"
#include "game/board/Block.h"
#include "game/board/Devices.h"
#include "game/board/GridMovement.h"
#include "game/board/Piece.h"

namespace slidegate {
namespace {

/// Calls `visit(node, piece)` for every movable piece under the level, in tree order.
template <class F>
void EachMovable(const Level& level, F visit) {
    level.node()->Walk([&](sg::Node& node) {
        auto* piece = node.GetComponent<Piece>();
        if (piece && piece->Movable()) visit(node);
        return true;
    });
}

}  // namespace

ModelPosition LivePosition(const Level& level, const BoardModel& model) {
    const std::vector<ModelPiece>& start = model.Start().pieces;
    auto cellOf = [&](sg::Vec3 world) {
        const auto cell = level.CellOf(world);
        return cell[1] * model.cols() + cell[0];
    };
    auto sandOf = [&](const sg::Ref<Sand>& sand) -> std::int32_t {
        if (!sand) return -1;
        return model.At(cellOf(sand->node()->position())).sand;
    };
    ModelPosition position;
    size_t index = 0;
    EachMovable(level, [&](sg::Node& node) {
        const size_t id = index++;
        if (id >= start.size() || !node.activeInHierarchy()) return;
        ModelPiece piece = start[id];
        piece.cell = cellOf(node.position());
        if (auto* player = node.GetComponent<GridMovement>())
            piece.lastSand = sandOf(player->lastSand);
        if (auto* block = node.GetComponent<Block>()) piece.lastSand = sandOf(block->lastSand);
        position.pieces.push_back(piece);
    });
    return position;
}

bool BoardAtRest(const Level& level) {
    bool rest = true;
    EachMovable(level, [&](sg::Node& node) {
        if (!node.activeInHierarchy()) return;
        if (auto* player = node.GetComponent<GridMovement>())
            rest = rest && !player->isMoving && !player->isAutoMoving;
        if (auto* block = node.GetComponent<Block>())
            rest = rest && !block->isMoving && !block->isAutoMoving;
        if (auto* crate = node.GetComponent<WoodBlock>()) rest = rest && !crate->isMoving;
    });
    return rest;
}

}  // namespace slidegate
