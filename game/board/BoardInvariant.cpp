// BoardInvariant.cpp: after each physics step, reports any two solid pieces that overlap.
#include "game/board/BoardInvariant.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/board/Block.h"
#include "game/board/BoardLayers.h"
#include "game/board/Devices.h"
#include "game/board/GameManager.h"
#include "game/board/GridMovement.h"
#include "game/board/Level.h"
#include "game/board/LevelMananger.h"
#include "game/board/Piece.h"
#include "game/frame/UserData.h"

namespace slidegate {
namespace {
std::string IdOf(sg::Node* node) {
    auto* piece = node->GetComponent<Piece>();
    return piece ? piece->id : node->name;
}

/// The piece is on a move, sliding, being snapped or about to be pushed: it may be between
/// two cells.
bool InMotion(sg::Node& node) {
    if (auto* player = node.GetComponent<GridMovement>())
        return player->isMoving || player->isAutoMoving;
    if (auto* block = node.GetComponent<Block>())
        return block->isMoving || block->isAutoMoving || block->isBeingSnapped;
    if (auto* crate = node.GetComponent<WoodBlock>()) return !crate->IsPushable();
    return false;
}

/// The node is shown within the level: it and every parent up to the level's root are active.
bool ShownIn(const sg::Node& node, const sg::Node& root) {
    for (const sg::Node* n = &node; n; n = n->parent()) {
        if (!n->activeSelf()) return false;
        if (n == &root) return true;
    }
    return false;  // no longer part of the level
}
}  // namespace

const std::vector<sg::Ref<sg::Node>>& BoardInvariantCheck::Pieces(Level& level) {
    if (level_ == &level) return pieces_;
    level_ = &level;
    pieces_.clear();
    level.node()->Walk([&](sg::Node& node) {
        auto* piece = node.GetComponent<Piece>();
        if (!piece) return true;  // a group: the pieces are its children
        // A piece's children are its art and boxes, never pieces.
        if (piece->Movable()) pieces_.emplace_back(&node);
        return false;
    });
    return pieces_;
}

void BoardInvariantCheck::FixedStep() {
    std::vector<std::string> broken;
    // Solid pieces overlap neither each other nor a wall. Walls never move, so only pairs
    // with a piece are looked for.
    auto pairs = sg::Engine::Current().GetSystem<sg::PhysicsWorld>().OverlappingPairs(
        BoardLayers::SolidMask | BoardLayers::Bit(BoardLayers::Wall), BoardLayers::SolidMask);
    for (auto& [a, b] : pairs)
        broken.push_back(IdOf(a->node()) + " overlaps " + IdOf(b->node()));
    // A piece at rest stands on its cell.
    auto* manager = manager_.Get(sg::Engine::Current());
    if (manager && manager->level) {
        const Level& level = *manager->level;
        for (const sg::Ref<sg::Node>& ref : Pieces(*manager->level)) {
            sg::Node* node = ref.get();
            if (!node || !ShownIn(*node, *level.node())) continue;  // destroyed or hidden
            if (!InMotion(*node) && level.OffCentre(node->position()) > kOnCentre)
                broken.push_back(IdOf(node) + " rests off its cell");
        }
    }
    if (broken.empty()) return;
    auto* game = sg::Engine::Current().FindObjectOfType<GameManager>();
    const int number = game && game->userData ? game->userData->mapLevel + 1 : 0;
    for (const std::string& what : broken)
        sg::Log::Error(std::string(kMessage) + " in level " + std::to_string(number) +
                       " at frame " + std::to_string(sg::Time::frameCount()) + ": " + what);
}

}  // namespace slidegate
