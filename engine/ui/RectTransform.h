// RectTransform.h: the rectangle of an interface node, laid out inside its parent's rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sg {

/// Anchors pick a part of the parent's rectangle (fractions, 0 to 1 from the lower left);
/// sizeDelta is what the rectangle adds to the anchors' span; anchoredPosition places the pivot
/// relative to the point between the anchors that the pivot names.
class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition_);
        v("sizeDelta", sizeDelta_);
    }

    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    /// Changing the size tells the node's components (their dimension-change hook).
    void SetSizeDelta(Vec2 size);
    void SetAnchors(Vec2 min, Vec2 max);

    /// Tells every component of the node that its rectangle's dimensions changed.
    void NotifyDimensionsChanged();

    /// This rectangle laid out inside `parent`, in the parent's units (origin lower left).
    Rect RectIn(Rect parent) const;

  private:
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace sg
