// PointerEvents.cpp: hit-testing presses against the laid-out interface.
#include "engine/ui/PointerEvents.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/UiLayout.h"

namespace sg {
namespace {

Vec2 ScreenSize() {
    const ScreenState& s = Engine::Current().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

/// The drag handler on the topmost widget at `screenPoint` or on its nearest ancestor.
Component* DragHandlerAt(Vec2 screenPoint) {
    const auto items = LayOutInterface(ScreenSize());
    const UiItem* hit = HitTest(items, screenPoint);
    if (!hit) return nullptr;
    // Climbing from the hit widget lets a press on a label inside a draggable panel reach the
    // panel's handler. Disabled handlers are passed over and the search goes on upwards.
    for (Node* n = hit->node; n; n = n->parent())
        for (const auto& component : n->components())
            if (component->enabled() && dynamic_cast<DragHandler*>(component.get()))
                return component.get();
    return nullptr;
}

DragHandler* AsHandler(const Ref<Component>& component) {
    return component ? dynamic_cast<DragHandler*>(component.get()) : nullptr;
}

}  // namespace

Button* PointerEvents::ButtonAt(Vec2 screenPoint) {
    const auto items = LayOutInterface(ScreenSize());
    const UiItem* hit = HitTest(items, screenPoint);
    if (!hit) return nullptr;
    // The nearest button wins even if it cannot be pressed now, so a press never falls through to
    // a button further up.
    for (Node* n = hit->node; n; n = n->parent())
        if (auto* button = n->GetComponent<Button>()) return button;
    return nullptr;
}

bool PointerEvents::IsOverInterface(Vec2 screenPoint) {
    return HitTest(LayOutInterface(ScreenSize()), screenPoint) != nullptr;
}

void PointerEvents::FollowDrag(const InputState& input) {
    const Vec2 at = input.PointerPosition();
    if (input.PointerPressedThisFrame()) {
        // Each press replaces the last target; over a widget without a handler it becomes empty,
        // and later frames stop at the null check below.
        dragTarget_ = DragHandlerAt(at);
        dragging_ = false;
        pressAt_ = lastAt_ = at;
        if (DragHandler* handler = AsHandler(dragTarget_)) handler->OnPointerDown({at, at, {}});
        return;
    }
    DragHandler* handler = AsHandler(dragTarget_);
    if (!handler) return;
    const PointerEventData data{at, pressAt_, {at.x - lastAt_.x, at.y - lastAt_.y}};
    lastAt_ = at;
    if (input.PointerReleasedThisFrame()) {
        // A press that never passed the threshold gets OnPointerDown but no OnEndDrag, keeping
        // begin and end paired.
        if (dragging_) handler->OnEndDrag(data);
        dragTarget_ = nullptr;
        return;
    }
    if (!input.PointerHeld()) return;
    if (!dragging_) {
        const float dx = at.x - pressAt_.x, dy = at.y - pressAt_.y;
        // Squared lengths save the root: a move of (6, 7) gives 85 < 100 and stays a press, while
        // (6, 8) gives 100 and starts the drag.
        if (dx * dx + dy * dy < kDragThreshold * kDragThreshold) return;
        dragging_ = true;
        // A press that turned into a drag no longer clicks.
        if (pressed_) pressed_->held = false;
        pressed_ = nullptr;
        handler->OnBeginDrag(data);
    }
    if (data.delta.x != 0 || data.delta.y != 0) handler->OnDrag(data);
}

void PointerEvents::AfterUpdate() {
    InputState& input = Engine::Current().input();
    if (input.PointerPressedThisFrame()) {
        // Set before FollowDrag runs, because a drag that begins there must be able to cancel this
        // click.
        pressed_ = ButtonAt(input.PointerPosition());
        if (pressed_) pressed_->held = pressed_->IsPressable();
    }
    FollowDrag(input);
    if (!input.PointerReleasedThisFrame()) return;
    Button* pressed = pressed_.get();
    // Emptied before Press, so whatever the click sets off finds no press pending.
    pressed_ = nullptr;
    if (pressed) pressed->held = false;
    if (pressed && ButtonAt(input.PointerPosition()) == pressed) pressed->Press();
}

}  // namespace sg
