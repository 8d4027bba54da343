// TouchNotiDerHeart.h: replays the heart-lost notice's pulse on every touch while it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace slidegate {

class TouchNotiDerHeart : public sg::Component {
  public:
    /// The node that pulses; the notice itself when unset.
    sg::Ref<sg::Node> anim;
    float seconds = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("anim", anim);
        v("seconds", seconds);
    }

    void Update() override;

  private:
    sg::Tween pulse_;
};

}  // namespace slidegate
