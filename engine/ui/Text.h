// Text.h: a line of interface text, drawn in the game's font inside its rectangle.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace sg {

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
  public:
    std::string text;
    /// Height of the font in the canvas's reference units.
    float fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    Text() { color = {0.1f, 0.1f, 0.12f, 1}; }

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("alignment", alignment);
        v("bold", bold);
        v("raycastTarget", raycastTarget);
    }
};

}  // namespace sg
