// WideScreenRect.h: a second rectangle an interface node takes on wide (landscape) screens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace slidegate {

/// Whether a screen of that size is wide enough for the landscape layouts: the HUD as a column
/// at the left edge with the board beside it.
bool IsWideScreen(sg::Vec2 screenPixels);
/// The same for the screen the game runs on now.
bool IsWideScreenNow();

/// On a wide screen the node's RectTransform takes these values; on any other it keeps the ones
/// it was authored with. Switches whenever the screen's shape crosses over (a phone turned).
class WideScreenRect : public sg::Component {
  public:
    sg::Vec2 anchorMin{0.5f, 0.5f};
    sg::Vec2 anchorMax{0.5f, 0.5f};
    sg::Vec2 pivot{0.5f, 0.5f};
    sg::Vec2 anchoredPosition;
    sg::Vec2 sizeDelta{100, 100};

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    struct Placement {
        sg::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    void Apply();

    sg::RectTransform* rect_ = nullptr;
    Placement authored_{};
    bool wide_ = false;
};

}  // namespace slidegate
