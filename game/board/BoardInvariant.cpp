// BoardInvariant.cpp: after each physics step, reports any two solid pieces that overlap.
#include "game/board/BoardInvariant.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/board/BoardLayers.h"
#include "game/board/GameManager.h"
#include "game/board/Piece.h"
#include "game/frame/UserData.h"

namespace slidegate {
namespace {
std::string IdOf(sg::Node* node) {
    auto* piece = node->GetComponent<Piece>();
    return piece ? piece->id : node->name;
}
}  // namespace

void BoardInvariantCheck::FixedStep() {
    auto pairs = sg::Engine::Current().GetSystem<sg::PhysicsWorld>().OverlappingPairs(
        BoardLayers::SolidMask);
    if (pairs.empty()) return;
    auto* game = sg::Engine::Current().FindObjectOfType<GameManager>();
    const int level = game && game->userData ? game->userData->mapLevel + 1 : 0;
    for (auto& [a, b] : pairs)
        sg::Log::Error(std::string(kMessage) + " in level " + std::to_string(level) + " at frame " +
                       std::to_string(sg::Time::frameCount()) + ": " + IdOf(a->node()) +
                       " overlaps " + IdOf(b->node()));
}

}  // namespace slidegate
