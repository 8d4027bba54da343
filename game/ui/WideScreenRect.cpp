// WideScreenRect.cpp: keeps the authored rectangle and puts the wide one in its place while the
// screen is wide.
#include "game/ui/WideScreenRect.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace slidegate {
namespace {

/// Width over height from which the HUD leaves the board's sides free instead of its top and
/// bottom: past it a board beside the HUD's column is larger than one between its bands.
constexpr float kWideAspect = 1.2f;
/// Screen pixels per reference unit below which the HUD's column is enlarged on a wide screen:
/// its smallest text (36 units) stays at 12 pixels and its round buttons (120 units) at 40, with
/// a little to spare.
constexpr float kReadableScale = 0.34f;

/// The interface's scale above a node: screen pixels per reference unit.
float InterfaceScaleAbove(const sg::Node& node) {
    for (const sg::Node* n = &node; n; n = n->parent())
        if (const auto* scaler = n->GetComponent<sg::CanvasScaler>())
            return scaler->ScaleFactorOnScreen();
    return 1;
}

}  // namespace

bool IsWideScreen(sg::Vec2 screenPixels) {
    return screenPixels.y > 0 && screenPixels.x >= kWideAspect * screenPixels.y;
}

bool IsWideScreenNow() {
    return IsWideScreen(
        {static_cast<float>(sg::Screen::width()), static_cast<float>(sg::Screen::height())});
}

float WideColumnGrowth(sg::Vec2 screenPixels, float interfaceScale) {
    if (!IsWideScreen(screenPixels) || interfaceScale <= 0) return 1;
    return std::max(1.0f, kReadableScale / interfaceScale);
}

void WideScreenRect::Awake() {
    rect_ = node()->GetComponent<sg::RectTransform>();
    if (!rect_) return;
    authored_ = {rect_->anchorMin, rect_->anchorMax, rect_->pivot, rect_->anchoredPosition(),
                 rect_->sizeDelta()};
    Apply();
}

void WideScreenRect::OnEnable() {
    Apply();
}

void WideScreenRect::Update() {
    if (IsWideScreenNow() != wide_ || GrowthNow() != growth_) Apply();
}

void WideScreenRect::Apply() {
    if (!rect_) return;
    wide_ = IsWideScreenNow();
    const Placement& to =
        wide_ ? Placement{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : authored_;
    rect_->pivot = to.pivot;
    rect_->SetAnchors(to.anchorMin, to.anchorMax);
    const float scale = InterfaceScaleAbove(*node());
    const sg::Vec2 screen{static_cast<float>(sg::Screen::width()),
                          static_cast<float>(sg::Screen::height())};
    sg::Vec2 position = to.anchoredPosition;
    sg::Vec2 size = to.sizeDelta;
    if (wide_ && besideColumn > 0) {
        // Centred right of the column, and as much wider so it still reaches over it.
        const float column = besideColumn * WideColumnGrowth(screen, scale);
        position.x += column / 2;
        size.x += column;
    }
    growth_ = GrowthNow();
    // Enlarged about its pivot, the node keeps its size on the screen along a stretched axis: its
    // own size in units there (the parent covering the canvas) shrinks by as much.
    if (growth_ != 1) {
        const sg::Vec2 stretched{screen.x / scale * (to.anchorMax.x - to.anchorMin.x),
                                 screen.y / scale * (to.anchorMax.y - to.anchorMin.y)};
        if (stretched.x > 0) size.x = (stretched.x + size.x) / growth_ - stretched.x;
        if (stretched.y > 0) size.y = (stretched.y + size.y) / growth_ - stretched.y;
    }
    rect_->SetAnchoredPosition(position);
    rect_->SetSizeDelta(size);
    node()->SetLocalScale({growth_, growth_, 1});
}

float WideScreenRect::GrowthNow() const {
    if (!growOnShortScreens) return 1;
    const float scale = InterfaceScaleAbove(*node());
    const float growth = WideColumnGrowth(
        {static_cast<float>(sg::Screen::width()), static_cast<float>(sg::Screen::height())}, scale);
    if (fitHeight <= 0) return growth;
    const float fits = static_cast<float>(sg::Screen::height()) / scale / fitHeight;
    return std::max(1.0f, std::min(growth, fits));
}

}  // namespace slidegate
