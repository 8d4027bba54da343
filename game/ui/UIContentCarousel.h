// UIContentCarousel.h: swipeable pages of a panel: the pages are the cells of a grid that
// slides sideways, with navigation dots, page buttons, a tilt for pages away from the
// current one, an optional automatic move and wrapping at either end.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/record/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace slidegate {

enum class CarouselLayout { Vertical, Horizontal };

class UIContentCarousel : public sg::Component, public sg::DragHandler {
  public:
    CarouselLayout layoutType = CarouselLayout::Vertical;
    float pageSize = 600;
    float swipeThreshold = 0.2f;
    float snapSpeed = 8;
    sg::Ref<sg::Button> nextButton;
    sg::Ref<sg::Button> prevButton;
    bool carouselMode = false;
    bool autoMove = false;
    float autoMoveTimer = 5;
    /// The dot, a node tree in the template format, copied once per page.
    sg::Json dotPrefab;
    sg::Ref<sg::Node> dotsContainer;
    sg::Color activeDotColor{1, 0.92156863f, 0.015686275f, 1};
    sg::Color inactiveDotColor{0.5f, 0.5f, 0.5f, 1};
    float dotColorTransitionSpeed = 5;
    sg::Vec2 activeDotSize{20, 10};
    sg::Vec2 inactiveDotSize{10, 10};
    float dotScalingSpeed = 5;
    float maxRotationAngle = 45;
    float rotationSpeed = 5;
    bool infiniteLooping = true;

    int totalPages = 0;
    int currentIndex = 0;
    sg::Ref<sg::GridLayout> grid;
    sg::Ref<sg::RectTransform> content;
    float targetPosition = 0;
    bool isDragging = false;
    sg::Vec2 dragStartPos;
    double lastDragTime = 0;
    float autoMoveTimerCountdown = 0;

    template <class V>
    void Fields(V& v) {
        v("layoutType", layoutType);
        v("pageSize", pageSize);
        v("swipeThreshold", swipeThreshold);
        v("snapSpeed", snapSpeed);
        v("nextButton", nextButton);
        v("prevButton", prevButton);
        v("carouselMode", carouselMode);
        v("autoMove", autoMove);
        v("autoMoveTimer", autoMoveTimer);
        v("dotPrefab", dotPrefab);
        v("dotsContainer", dotsContainer);
        v("activeDotColor", activeDotColor);
        v("inactiveDotColor", inactiveDotColor);
        v("dotColorTransitionSpeed", dotColorTransitionSpeed);
        v("activeDotSize", activeDotSize);
        v("inactiveDotSize", inactiveDotSize);
        v("dotScalingSpeed", dotScalingSpeed);
        v("maxRotationAngle", maxRotationAngle);
        v("rotationSpeed", rotationSpeed);
        v("infiniteLooping", infiniteLooping);
    }

    void Start() override;
    void Update() override;

    void MoveToNextPage();
    void MoveToPreviousPage();
    void SetSnapTarget(int page);
    void OnBeginDrag(const sg::PointerEventData& data) override;
    void OnEndDrag(const sg::PointerEventData& data) override;
    const std::vector<sg::Image*>& Dots() const { return dots_; }

  private:
    void CountPages();
    void CreateDots();
    void MoveTo(int index);
    /// −pageSize × page, the page wrapped into range when looping.
    float PagePosition(int page) const;

    std::vector<sg::Image*> dots_;
    bool ready_ = false;
};

}  // namespace slidegate
