// RectTransform.cpp: dimension changes reach the node's components.
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"

namespace sg {

void RectTransform::SetSizeDelta(Vec2 size) {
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

}  // namespace sg
