// UIContentCarousel.cpp
#include "game/ui/UIContentCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/ui/TemplateCopy.h"

namespace slidegate {
namespace {

// Slides a grid of pages sideways to the current one, with optional dots, buttons, auto-advance
// and dragging. Start finds the grid and its content, counts the pages and wires the buttons;
// Update does nothing until that has succeeded. Page changes only set currentIndex and
// targetPosition, and Update then eases the content, dots and tilt towards them frame by frame. A
// drag holds that easing until OnEndDrag picks the page to settle on.
float Fraction(double dt, float rate) {
    return std::clamp(static_cast<float>(dt) * rate, 0.f, 1.f);
}

// Called each frame with a fresh `from`, it slows as it nears the target: from 0 to -400 with t =
// 0.25, the first step reaches -100 and the second -175.
float Toward(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void UIContentCarousel::Start() {
    grid = node()->GetComponentInChildren<sg::GridLayout>();
    if (!grid) {
        sg::Log::Error("UIContentCarousel: the grid layout is missing");
        return;
    }
    content = grid->node()->GetComponent<sg::RectTransform>();
    if (!content) {
        sg::Log::Error("UIContentCarousel: the content rectangle is missing");
        return;
    }
    // Set before CountPages, so that its Rebuild works with the chosen axis.
    grid->startAxis =
        layoutType == CarouselLayout::Vertical ? sg::GridAxis::Vertical : sg::GridAxis::Horizontal;
    CountPages();
    targetPosition = 0;
    currentIndex = 0;
    if (carouselMode) CreateDots();
    if (nextButton) nextButton->onClick.Add([this] { MoveToNextPage(); });
    if (prevButton) prevButton->onClick.Add([this] { MoveToPreviousPage(); });
    autoMoveTimerCountdown = autoMoveTimer;
    // Reached only when the grid and content were found; the early returns above leave it false,
    // which keeps Update away from null references.
    ready_ = true;
}

void UIContentCarousel::CountPages() {
    grid->Rebuild();
    const int fixed = grid->FixedCount();
    // Division rounded up, so a partly filled group still counts: 7 active children with a fixed
    // count of 3 give 9 / 3 = 3.
    totalPages = (grid->ActiveChildCount() + fixed - 1) / fixed;
}

void UIContentCarousel::CreateDots() {
    dots_.clear();
    for (int i = 0; i < totalPages; ++i) {
        sg::Node* dot = BuildCopy(dotPrefab, dotsContainer.get(), "UIContentCarousel.dotPrefab");
        auto* image = dot ? dot->GetComponent<sg::Image>() : nullptr;
        if (!image) continue;
        // Dots start in their final colour and size, so the first frames show no transition.
        const bool active = i == currentIndex;
        image->color = active ? activeDotColor : inactiveDotColor;
        if (auto* rect = dot->GetComponent<sg::RectTransform>())
            rect->SetSizeDelta(active ? activeDotSize : inactiveDotSize);
        dots_.push_back(image);
    }
}

float UIContentCarousel::PagePosition(int page) const {
    // The two added rounds keep the remainder from going negative for slightly negative pages:
    // with 5 pages, -1 becomes 9 % 5 = 4.
    if (infiniteLooping && totalPages > 0) page = (page + 2 * totalPages) % totalPages;
    // Later pages lie to the right, so the content moves left to show them.
    return -pageSize * static_cast<float>(page);
}

void UIContentCarousel::MoveTo(int index) {
    // With no pages there is nowhere to go.
    if (totalPages <= 0) return;
    // The remainder of a negative number is negative in C++, hence the second step: with 5 pages,
    // -1 becomes 4, and 5 becomes 0. Without looping, the index stops at either end.
    if (infiniteLooping)
        index = (index % totalPages + totalPages) % totalPages;
    else
        index = std::clamp(index, 0, totalPages - 1);
    currentIndex = index;
    targetPosition = -pageSize * static_cast<float>(index);
}

void UIContentCarousel::MoveToNextPage() {
    MoveTo(currentIndex + 1);
}

void UIContentCarousel::MoveToPreviousPage() {
    MoveTo(currentIndex - 1);
}

void UIContentCarousel::SetSnapTarget(int page) {
    if (totalPages <= 0) return;
    currentIndex = page;
    targetPosition = PagePosition(page);
}

void UIContentCarousel::OnBeginDrag(const sg::PointerEventData& data) {
    isDragging = true;
    dragStartPos = data.position;
    // Unscaled time, so slowing or stopping game time does not distort the measured swipe.
    lastDragTime = sg::Time::unscaledTime();
}

void UIContentCarousel::OnEndDrag(const sg::PointerEventData& data) {
    isDragging = false;
    // A release starts the full wait again, so the page does not advance right after a drag.
    if (autoMove) autoMoveTimerCountdown = autoMoveTimer;
    if (!carouselMode || totalPages <= 0) return;
    const double elapsed = sg::Time::unscaledTime() - lastDragTime;
    // A drag that starts and ends at the same clock reading counts as speed 0 instead of dividing
    // by zero.
    const float speed = elapsed > 0 ? static_cast<float>(data.delta.x / elapsed) : 0.f;
    if (std::abs(speed) > swipeThreshold ||
        std::abs(data.position.x - dragStartPos.x) > pageSize * swipeThreshold) {
        // The direction follows the last movement: at rest it counts as forwards.
        if (speed > 0)
            MoveToPreviousPage();
        else
            MoveToNextPage();
    } else {
        // Too small a drag changes no page; the content eases back to the current one.
        targetPosition = PagePosition(currentIndex);
    }
}

void UIContentCarousel::Update() {
    if (!ready_) return;
    const double dt = sg::Time::deltaTime();
    if (autoMove) {
        autoMoveTimerCountdown -= static_cast<float>(dt);
        if (autoMoveTimerCountdown <= 0) {
            // Without looping, MoveTo clamps the index, so auto-advance stays on the last page
            // once there.
            MoveToNextPage();
            autoMoveTimerCountdown = autoMoveTimer;
        }
    }
    // Content, dots and tilt all hold still during a drag; the auto-advance above has already run.
    if (isDragging) return;
    sg::Vec2 at = content->anchoredPosition();
    // Fraction caps the step at 1, so a long frame lands on the target instead of overshooting it.
    at.x = Toward(at.x, targetPosition, Fraction(dt, snapSpeed));
    content->SetAnchoredPosition(at);
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        const bool active = static_cast<int>(i) == currentIndex;
        if (auto* rect = dots_[i]->node()->GetComponent<sg::RectTransform>()) {
            const sg::Vec2 want = active ? activeDotSize : inactiveDotSize;
            const float t = Fraction(dt, dotScalingSpeed);
            const sg::Vec2 size = rect->sizeDelta();
            rect->SetSizeDelta({Toward(size.x, want.x, t), Toward(size.y, want.y, t)});
        }
        const sg::Color want = active ? activeDotColor : inactiveDotColor;
        const float t = Fraction(dt, dotColorTransitionSpeed);
        // A reference, so the assignment below recolours the image itself.
        sg::Color& c = dots_[i]->color;
        c = {Toward(c.r, want.r, t), Toward(c.g, want.g, t), Toward(c.b, want.b, t),
             Toward(c.a, want.a, t)};
    }
    if (totalPages <= 0) return;
    int page = 0;
    for (const auto& child : grid->node()->children()) {
        // Inactive children take no number, so `page` counts active ones only.
        if (!child->activeSelf()) continue;
        // The tilt grows with distance from the current index: with 5 pages and a maximum of 30
        // degrees, a child two places away leans 30 * 2 / 5 = 12, and the current one 0.
        const float tilt =
            maxRotationAngle * std::clamp(std::abs(static_cast<float>(currentIndex - page)) /
                                              static_cast<float>(totalPages),
                                          0.f, 1.f);
        sg::Vec3 euler = child->localEulerAngles();
        euler.z =
            Toward(euler.z, tilt, std::clamp(static_cast<float>(dt) * rotationSpeed, 0.f, 1.f));
        child->SetLocalEulerAngles(euler);
        ++page;
    }
}

}  // namespace slidegate
