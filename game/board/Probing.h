// Probing.h: what the swiped block and the pushed blocks share when they probe the cell ahead.
#pragma once

#include <functional>
#include "engine/core/Math.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/audio/AudioManager.h"
#include "game/board/SlideLimits.h"

namespace slidegate {

class Sand;

/// The sound manager, or nullptr when the scene has none.
inline AudioManager* Audio() {
    return AudioManager::instance.get();
}

/// "impact_L", "impact_R", "impact_T" or "impact_B"; nullptr for any other direction.
const char* ImpactName(sg::Vec2 direction);

/// A piece meets a spike: the level halts and, when the piece has a coloured body, the spike
/// plays its death in that colour, the piece hides, and `onDead` runs when the animation ends.
/// A spike is always in the way, so the probe reports blocked.
bool EnterSpike(const sg::RaycastHit& hit, sg::Node* piece, sg::SkeletonAnimation* body,
                sg::Vec2 entering, std::function<void()> onDead);

/// The hit is the recorded sand the piece at `own` stands on. Such sand does not hide what
/// lies beyond it: the probe looks past it.
bool IsRecordedSandUnderfoot(const sg::RaycastHit& hit, const Sand* lastSand, sg::Vec2 own);

}  // namespace slidegate
