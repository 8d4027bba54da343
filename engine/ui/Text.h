// Text.h: interface text, drawn in a font chosen by name inside its rectangle, wrapping.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace sg {

enum class TextAlign { Left, Center, Right };

class Text final : public Graphic {
  public:
    std::string text;
    /// Height of the font in the canvas's reference units.
    float fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    /// The font family by name; empty for the body face. Long text wraps to the rectangle.
    std::string font;

    Text() { color = {0.1f, 0.1f, 0.12f, 1}; }

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("fontSize", fontSize);
        v("color", color);
        v("alignment", alignment);
        v("bold", bold);
        v("font", font);
        v("raycastTarget", raycastTarget);
    }
};

}  // namespace sg
