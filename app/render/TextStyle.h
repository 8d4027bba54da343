// TextStyle.h: what a Text widget shows, kept apart from the widget so it can be drawn later.
#pragma once

#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace slidegate {

struct TextStyle {
    std::string text, font;
    float fontSize = 0;
    sg::Color color;
    sg::TextAlign alignment = sg::TextAlign::Center;
    bool bold = false;

    static TextStyle Of(const sg::Text& widget) {
        return {widget.text,  widget.font,      widget.fontSize,
                widget.color, widget.alignment, widget.bold};
    }
};

}  // namespace slidegate
