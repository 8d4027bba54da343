// RectTransform.h: the rectangle of an interface node, laid out inside its parent's rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sg {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    /// Changing the size tells the node's components (their dimension-change hook).
    void SetSizeDelta(Vec2 size);
    void SetAnchors(Vec2 min, Vec2 max);

    /// Tells every component of the node that its rectangle's dimensions changed.
    void NotifyDimensionsChanged();

  private:
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace sg
