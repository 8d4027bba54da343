// SafeArea.cpp: fits a rectangle to the safe area, or moves a scroll view's children below it.
#include "game/frame/SafeArea.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

namespace slidegate {

// Fits a rectangle to the screen's safe area, or shifts a scrolling node's children down by the
// top inset. Awake finds the rectangle and canvas before the first Refresh, and later dimension
// changes go through the same Refresh, which acts only when the safe area differs from the last
// one applied.
void SafeArea::Awake() {
    safeAreaRect = node()->GetComponent<sg::RectTransform>();
    canvas = node()->GetComponentInParent<sg::Canvas>();
    Refresh();
}

void SafeArea::OnRectTransformDimensionsChange() {
    Refresh();
}

void SafeArea::Refresh() {
    const sg::Rect safe = GetSafeArea();
    if (!canvas || safe == lastSafeArea) return;
    lastSafeArea = safe;  // first, so the resize it causes does not apply it again
    UpdateSizeToSafeArea(safe);
}

sg::Rect SafeArea::GetSafeArea() const {
    return sg::Screen::safeArea();
}

void SafeArea::UpdateSizeToSafeArea(sg::Rect safe) {
    if (!safeAreaRect) return;
    if (isScrollingContent) {
        // The shift is added to each child's current position, so a second pass would move them
        // twice.
        if (isUpdatedScrolling) return;
        const float top = GetTopDistance(node());
        for (auto& child : node()->children())
            if (auto* rect = child->GetComponent<sg::RectTransform>())
                rect->SetAnchoredPosition(rect->anchoredPosition() + sg::Vec2{0, -1} * top);
        isUpdatedScrolling = true;
        return;
    }
    const float w = static_cast<float>(sg::Screen::width());
    const float h = static_cast<float>(sg::Screen::height());
    // With no offset and no extra size, the rectangle matches its anchors exactly.
    safeAreaRect->SetAnchoredPosition({0, 0});
    safeAreaRect->SetSizeDelta({0, 0});
    // Anchors are fractions of the screen: on a height of 2000, a safe area from y 100 with height
    // 1800 gives 0.05 and 0.95.
    safeAreaRect->SetAnchors({safe.x / w, safe.y / h},
                             {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

float SafeArea::GetTopDistance(sg::Node* source) {
    const sg::Rect safe = sg::Screen::safeArea();
    const float h = static_cast<float>(sg::Screen::height());
    auto* scaler = source ? source->GetComponentInParent<sg::CanvasScaler>() : nullptr;
    const float reference = scaler ? scaler->referenceResolution.y : 0;
    // An inset of 100 pixels on a height of 2000, with a reference height of 1920, gives 96 units.
    // Without a scaler the result is 0.
    return (h - (safe.y + safe.height)) * reference / h;
}

}  // namespace slidegate
