// Probing.cpp: the probe of the cell ahead shared by the swiped block and pushed blocks.
#include "game/board/Probing.h"

#include "engine/core/Node.h"
#include "game/board/Devices.h"
#include "game/board/LevelMananger.h"
#include "game/board/Piece.h"

namespace slidegate {

// Up is positive y here. Callers must be ready for nullptr when the direction matches none of the
// four.
const char* ImpactName(sg::Vec2 direction) {
    return SameDirection(direction, {-1, 0})   ? "impact_L"
           : SameDirection(direction, {1, 0})  ? "impact_R"
           : SameDirection(direction, {0, 1})  ? "impact_T"
           : SameDirection(direction, {0, -1}) ? "impact_B"
                                               : nullptr;
}

bool EnterSpike(const sg::RaycastHit& hit, sg::Node* piece, sg::SkeletonAnimation* body,
                sg::Vec2 entering, std::function<void()> onDead) {
    if (auto* audio = Audio()) audio->PushEntity();
    auto* spike = hit.collider->node()->GetComponent<Spike>();
    if (!spike || !body) return true;
    // Pauses before the skin is checked, so input and the countdown stop even for a body without a
    // skin name, which gets no death animation and no onDead call.
    LevelMananger::Instance()->ChangeStatePauseGame();
    if (auto* audio = Audio()) audio->Faild();
    const std::string skin = body->skinName();
    if (skin.empty()) return true;
    spike->SetSkin(skin);
    Piece::Hide(piece);
    spike->StartAnim(entering, std::move(onDead));
    return true;
}

// The hit must be the very Sand object recorded, and the piece must be within 0.01 of its centre:
// an offset of 0.005 passes, a neighbouring cell does not. A null lastSand never matches.
bool IsRecordedSandUnderfoot(const sg::RaycastHit& hit, const Sand* lastSand, sg::Vec2 own) {
    const auto* sand = hit.collider->node()->GetComponent<Sand>();
    return sand && sand == lastSand &&
           sg::Vec2::Distance(own, sand->node()->position().xy()) <= 0.01f;
}

}  // namespace slidegate
