// EffectSpineAnimation.h: holds a piece's body skeleton; its active skin is the piece's colour.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace slidegate {

class EffectSpineAnimation : public sg::Component {
  public:
    sg::Ref<sg::SkeletonAnimation> skeletonAnimation;
    /// Animations previewed per track while authoring; no part in play.
    std::vector<std::string> anim;
};

}  // namespace slidegate
