// PointerEvents.h: turns primary-pointer presses into button clicks: a press and a release on
// the same topmost widget's button is a click.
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

  private:
    Ref<Button> pressed_;
};

}  // namespace sg
