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
/// How much the HUD's column is enlarged on a wide screen whose interface scale (screen pixels per
/// reference unit) would make its text too small to read: 1 on every other screen.
float WideColumnGrowth(sg::Vec2 screenPixels, float interfaceScale);

/// On a wide screen the node's RectTransform takes these values; on any other it keeps the ones
/// it was authored with. Switches whenever the screen's shape crosses over (a phone turned). With
/// `growOnShortScreens` the node is also enlarged about its pivot by `WideColumnGrowth`, at most
/// so far as `fitHeight` units (when set) still fit the screen's height, and keeps its size on the
/// screen along the axes its anchors stretch: a landscape phone's HUD column, or a panel's card.
/// With `besideColumn` (the HUD column's width in units) a stretched node is centred in the room
/// right of that column on a wide screen and still reaches over it (a panel and its shade).
class WideScreenRect : public sg::Component {
  public:
    sg::Vec2 anchorMin{0.5f, 0.5f};
    sg::Vec2 anchorMax{0.5f, 0.5f};
    sg::Vec2 pivot{0.5f, 0.5f};
    sg::Vec2 anchoredPosition;
    sg::Vec2 sizeDelta{100, 100};
    bool growOnShortScreens = false;
    float fitHeight = 0;
    float besideColumn = 0;

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
        v("growOnShortScreens", growOnShortScreens);
        v("fitHeight", fitHeight);
        v("besideColumn", besideColumn);
    }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    struct Placement {
        sg::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    void Apply();
    /// The growth on a screen of that size with that interface scale above this node.
    float Growth(sg::Vec2 screen, float scale) const;

    sg::RectTransform* rect_ = nullptr;
    Placement authored_{};
    sg::Vec2 applied_;  ///< the screen size the placement was made for
};

}  // namespace slidegate
