// Probing.cpp
#include "game/board/Probing.h"

#include "engine/core/Node.h"
#include "game/board/Devices.h"

namespace slidegate {

const char* ImpactName(sg::Vec2 direction) {
    return SameDirection(direction, {-1, 0})   ? "impact_L"
           : SameDirection(direction, {1, 0})  ? "impact_R"
           : SameDirection(direction, {0, 1})  ? "impact_T"
           : SameDirection(direction, {0, -1}) ? "impact_B"
                                               : nullptr;
}

bool IsRecordedSandUnderfoot(const sg::RaycastHit& hit, const Sand* lastSand, sg::Vec2 own) {
    const auto* sand = hit.collider->node()->GetComponent<Sand>();
    return sand && sand == lastSand &&
           sg::Vec2::Distance(own, sand->node()->position().xy()) <= 0.01f;
}

}  // namespace slidegate
