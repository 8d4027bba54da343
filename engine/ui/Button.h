// Button.h: an interface button: click listeners, and an interactable flag that can refuse clicks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace sg {

class Button final : public Component {
  public:
    bool interactable = true;
    /// Held down by the pointer right now (drawn pressed).
    bool held = false;
    /// Runs on every accepted click, in the order listeners were added.
    Event<> onClick;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
    }

    /// Active in the hierarchy, enabled and interactable.
    bool IsPressable() const;
    /// A click: runs the listeners when the button is pressable; returns whether it was.
    bool Press();
};

}  // namespace sg
