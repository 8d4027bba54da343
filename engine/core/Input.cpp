// Input.cpp: the per-frame input snapshot.
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace sg {

// Input is double-buffered: a frame queued ahead of time becomes the current snapshot when
// BeginFrame runs, and reads through the static Input functions then see that snapshot until the
// next BeginFrame. Presses and releases are not queued as events but derived by comparing the
// pointer's held state with the frame before. The static functions go through Engine::Current(),
// so an engine must exist before they are called.
const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
    }
    return "began";
}

void InputState::BeginFrame() {
    // Saved before current_ is overwritten, since the press and release checks compare the two
    // frames.
    previousPointerDown_ = current_.pointerDown;
    current_ = std::move(next_);
    // Moving from a frame leaves its pointerDown as it was, so without this reset a held pointer
    // would stay held when nothing new is queued.
    next_ = InputFrame{};
    // The pointer stays where it was unless the feeder moved it.
    if (!current_.pointerDown && current_.touches.empty() && current_.pointerPosition == Vec2{})
        current_.pointerPosition = lastPointer_;
    lastPointer_ = current_.pointerPosition;
}

bool InputState::KeyReleased(KeyCode key) const {
    return std::find(current_.keysReleased.begin(), current_.keysReleased.end(), key) !=
           current_.keysReleased.end();
}

void InputState::ConsumeKey(KeyCode key) {
    std::erase(current_.keysReleased, key);
}

static InputState& Current() {
    return Engine::Current().input();
}

int Input::touchCount() {
    return static_cast<int>(Current().Touches().size());
}
Touch Input::GetTouch(int index) {
    // An index outside 0 to touchCount() - 1 throws std::out_of_range; a negative one wraps to a
    // huge size_t and throws too.
    return Current().Touches().at(static_cast<size_t>(index));
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Current().PointerPressedThisFrame();
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Current().PointerHeld();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Current().PointerReleasedThisFrame();
}
Vec2 Input::mousePosition() {
    return Current().PointerPosition();
}
const std::string& Input::inputString() {
    return Current().TypedText();
}

bool Input::GetKeyUp(KeyCode key) {
    return Current().KeyReleased(key);
}

bool Input::GetContinueKeyUp() {
    for (KeyCode key : {KeyCode::Enter, KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::Down})
        if (Current().KeyReleased(key)) return true;
    return false;
}

}  // namespace sg
