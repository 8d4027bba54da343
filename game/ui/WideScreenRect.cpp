// WideScreenRect.cpp: keeps the authored rectangle and puts the wide one in its place while the
// screen is wide.
#include "game/ui/WideScreenRect.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

namespace slidegate {
namespace {

/// Width over height from which the HUD leaves the board's sides free instead of its top and
/// bottom: past it a board beside the HUD's column is larger than one between its bands.
constexpr float kWideAspect = 1.2f;

}  // namespace

bool IsWideScreen(sg::Vec2 screenPixels) {
    return screenPixels.y > 0 && screenPixels.x >= kWideAspect * screenPixels.y;
}

bool IsWideScreenNow() {
    return IsWideScreen(
        {static_cast<float>(sg::Screen::width()), static_cast<float>(sg::Screen::height())});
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
    if (IsWideScreenNow() != wide_) Apply();
}

void WideScreenRect::Apply() {
    if (!rect_) return;
    wide_ = IsWideScreenNow();
    const Placement& to =
        wide_ ? Placement{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : authored_;
    rect_->pivot = to.pivot;
    rect_->SetAnchors(to.anchorMin, to.anchorMax);
    rect_->SetAnchoredPosition(to.anchoredPosition);
    rect_->SetSizeDelta(to.sizeDelta);
}

}  // namespace slidegate
