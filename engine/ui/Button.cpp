// Button.cpp: a click reaches the listeners only while the button can be pressed.
#include "engine/ui/Button.h"

namespace sg {

bool Button::IsPressable() const {
    return interactable && IsActiveAndEnabled();
}

bool Button::Press() {
    if (!IsPressable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace sg
