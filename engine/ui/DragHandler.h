// DragHandler.h: what a component implements to follow pointer drags that start on its
// interface node or inside it (a swipeable carousel, a draggable popup).
#pragma once

#include "engine/core/Math.h"

namespace sg {

/// One pointer event of a drag, in screen pixels (origin lower left, y up).
struct PointerEventData {
    Vec2 position;
    /// Where the pointer went down.
    Vec2 pressPosition;
    /// The pointer's movement since the previous frame.
    Vec2 delta;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    /// The pointer went down on the handler's node or inside it.
    virtual void OnPointerDown(const PointerEventData&) {}
    /// The held pointer moved past the drag threshold.
    virtual void OnBeginDrag(const PointerEventData&) {}
    /// The pointer moved while dragging.
    virtual void OnDrag(const PointerEventData&) {}
    /// The pointer was released after a drag; `delta` is its movement in that last frame.
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace sg
