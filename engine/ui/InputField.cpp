// InputField.cpp
#include "engine/ui/InputField.h"

#include "engine/core/Input.h"

namespace sg {

void InputField::Update() {
    if (isFocused) Type(Input::inputString());
    // Copied each frame, focused or not, so text set from code shows too.
    if (textComponent) textComponent->text = text;
}

void InputField::Type(const std::string& typed) {
    for (char c : typed) {
        if (c == '\b') {
            if (!text.empty()) text.pop_back();
            continue;
        }
        if (digitsOnly && (c < '0' || c > '9')) continue;
        if (static_cast<unsigned char>(c) < 0x20) continue;
        // Skips rather than stops, so a later backspace still counts: with limit 3, "1234" and a
        // backspace leave "12".
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) continue;
        text.push_back(c);
    }
}

}  // namespace sg
