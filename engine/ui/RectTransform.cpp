// RectTransform.cpp: layout inside the parent, and dimension changes reaching the node's
// components.
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"

namespace sg {

void RectTransform::SetSizeDelta(Vec2 size) {
    // An unchanged size returns early, so components hear only of real changes.
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    NotifyDimensionsChanged();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
    if (!node()) return;
    for (auto& c : node()->components())
        if (c->IsActiveAndEnabled()) c->OnRectTransformDimensionsChange();
}

Rect RectTransform::RectIn(Rect parent) const {
    // For a parent of 200 by 100 at the origin, with the default anchors, pivot and size, low and
    // high are both (100, 50), the size is 100 by 100 and the result starts at (50, 0). Anchors
    // spanning 0 to 1 in x with a size delta of -20 give a width of 180.
    const Vec2 low{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 high{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    const Vec2 size{high.x - low.x + sizeDelta_.x, high.y - low.y + sizeDelta_.y};
    const Vec2 reference{low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
    const Vec2 pivotAt = reference + anchoredPosition_;
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

}  // namespace sg
