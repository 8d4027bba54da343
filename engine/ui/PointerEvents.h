// PointerEvents.h: turns primary-pointer presses into button clicks: a press and a release on
// the same topmost widget's button is a click, and a held pointer that moves drags the nearest
// drag handler under it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace sg {

class PointerEvents : public EngineSystem {
  public:
    /// Reads the frame's pointer after every component's Update.
    void AfterUpdate() override;

    /// The button a press at `screenPoint` reaches: the one on the topmost widget there or on
    /// its nearest ancestor; nullptr when the widget belongs to no button or nothing is there.
    static Button* ButtonAt(Vec2 screenPoint);
    /// Whether a press at `screenPoint` lands on an interface widget that takes hits, so the
    /// world under it should not see the press.
    static bool IsOverInterface(Vec2 screenPoint);

    /// Pixels the held pointer moves before a press becomes a drag (and no longer clicks).
    static constexpr float kDragThreshold = 10;

  private:
    void FollowDrag(const InputState& input);

    Ref<Button> pressed_;
    Ref<Component> dragTarget_;
    Vec2 pressAt_;
    Vec2 lastAt_;
    bool dragging_ = false;
};

}  // namespace sg
