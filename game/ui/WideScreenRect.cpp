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
    return IsWideScreen(sg::Screen::size());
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
    // Whether the screen is wide, and the interface's scale the growth comes from, follow from
    // its size alone.
    if (sg::Screen::size() != applied_) Apply();
}

void WideScreenRect::Apply() {
    if (!rect_) return;
    applied_ = sg::Screen::size();
    const bool wide = IsWideScreen(applied_);
    const Placement& to =
        wide ? Placement{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : authored_;
    rect_->pivot = to.pivot;
    rect_->SetAnchors(to.anchorMin, to.anchorMax);
    const float scale = InterfaceScaleAbove(*node());
    const sg::Vec2& screen = applied_;
    sg::Vec2 position = to.anchoredPosition;
    sg::Vec2 size = to.sizeDelta;
    if (wide && besideColumn > 0) {
        // Centred right of the column, and as much wider so it still reaches over it.
        const float column = besideColumn * WideColumnGrowth(screen, scale);
        position.x += column / 2;
        size.x += column;
    }
    const float growth = Growth(screen, scale);
    // Enlarged about its pivot, the node keeps its size on the screen along a stretched axis: its
    // own size in units there (the parent covering the canvas) shrinks by as much.
    if (growth != 1) {
        const sg::Vec2 stretched{screen.x / scale * (to.anchorMax.x - to.anchorMin.x),
                                 screen.y / scale * (to.anchorMax.y - to.anchorMin.y)};
        if (stretched.x > 0) size.x = (stretched.x + size.x) / growth - stretched.x;
        if (stretched.y > 0) size.y = (stretched.y + size.y) / growth - stretched.y;
    }
    rect_->SetAnchoredPosition(position);
    rect_->SetSizeDelta(size);
    node()->SetLocalScale({growth, growth, 1});
}

float WideScreenRect::Growth(sg::Vec2 screen, float scale) const {
    if (!growOnShortScreens) return 1;
    const float growth = WideColumnGrowth(screen, scale);
    if (fitHeight <= 0) return growth;
    const float fits = screen.y / scale / fitHeight;
    return std::max(1.0f, std::min(growth, fits));
}

}  // namespace slidegate
