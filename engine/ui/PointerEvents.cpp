// PointerEvents.cpp: hit-testing presses against the laid-out interface.
#include "engine/ui/PointerEvents.h"

#include "engine/core/Input.h"
#include "engine/ui/UiLayout.h"

namespace sg {
namespace {

Vec2 ScreenSize() {
    const ScreenState& s = Engine::Current().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

Button* PointerEvents::ButtonAt(Vec2 screenPoint) {
    const auto items = LayOutInterface(ScreenSize());
    const UiItem* hit = HitTest(items, screenPoint);
    if (!hit) return nullptr;
    for (Node* n = hit->node; n; n = n->parent())
        if (auto* button = n->GetComponent<Button>()) return button;
    return nullptr;
}

bool PointerEvents::IsOverInterface(Vec2 screenPoint) {
    return HitTest(LayOutInterface(ScreenSize()), screenPoint) != nullptr;
}

void PointerEvents::AfterUpdate() {
    InputState& input = Engine::Current().input();
    if (input.PointerPressedThisFrame()) {
        pressed_ = ButtonAt(input.PointerPosition());
        if (pressed_) pressed_->held = pressed_->IsPressable();
    }
    if (!input.PointerReleasedThisFrame()) return;
    Button* pressed = pressed_.get();
    pressed_ = nullptr;
    if (pressed) pressed->held = false;
    if (pressed && ButtonAt(input.PointerPosition()) == pressed) pressed->Press();
}

}  // namespace sg
