// InputField.h: a one-line text entry: a press on it takes the keyboard, typed characters are
// added and a backspace takes the last one off; its text shows in a Text widget.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Text.h"

namespace sg {

class InputField : public Component, public DragHandler {
  public:
    std::string text;
    /// Where the text shows; may be unset.
    Ref<Text> textComponent;
    /// At most this many characters; 0 for no limit.
    int characterLimit = 0;
    /// Only the digits 0 to 9 are taken.
    bool digitsOnly = false;
    bool isFocused = false;

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("textComponent", textComponent);
        v("characterLimit", characterLimit);
        v("digitsOnly", digitsOnly);
    }

    void OnPointerDown(const PointerEventData&) override { isFocused = true; }
    void Update() override;
    /// Adds what was typed, as Update does for the keyboard's characters.
    void Type(const std::string& typed);
};

}  // namespace sg
