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
}  // namespace

void BoardInvariantCheck::FixedStep() {
    std::vector<std::string> broken;
    // Solid pieces overlap neither each other nor a wall (walls never overlap each other).
    auto pairs = sg::Engine::Current().GetSystem<sg::PhysicsWorld>().OverlappingPairs(
        BoardLayers::SolidMask | BoardLayers::Bit(BoardLayers::Wall));
    for (auto& [a, b] : pairs)
        broken.push_back(IdOf(a->node()) + " overlaps " + IdOf(b->node()));
    // A piece at rest stands on its cell.
    auto* manager = sg::Engine::Current().FindObjectOfType<LevelMananger>();
    if (manager && manager->level) {
        const Level& level = *manager->level;
        level.node()->Walk(
            [&](sg::Node& node) {
                auto* piece = node.GetComponent<Piece>();
                if (!piece || (piece->kind != "Player" && piece->kind != "Block" &&
                               piece->kind != "WoodBlock"))
                    return true;
                if (!InMotion(node) && level.OffCentre(node.position()) > kOnCentre)
                    broken.push_back(IdOf(&node) + " rests off its cell");
                return true;
            },
            false);
    }
    if (broken.empty()) return;
    auto* game = sg::Engine::Current().FindObjectOfType<GameManager>();
    const int number = game && game->userData ? game->userData->mapLevel + 1 : 0;
    for (const std::string& what : broken)
        sg::Log::Error(std::string(kMessage) + " in level " + std::to_string(number) +
                       " at frame " + std::to_string(sg::Time::frameCount()) + ": " + what);
}

}  // namespace slidegate
