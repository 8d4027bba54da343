// DrawList.h: a picture as a list of drawing commands (shapes, fills, strokes, gradients, text
// runs and icons, in screen pixels with y down), made without any graphics library; a back end
// paints it: cairo for the window and screenshots, the canvas in a browser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/render/TextStyle.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"

namespace slidegate {

enum class TextAnchor { Left, Center, Right };

class DrawList {
  public:
    /// What each command is; its numbers follow in `numbers()` in the order the adding call
    /// takes them, its texts in `texts()`.
    enum class Op : std::uint8_t {
        Save,
        Restore,
        Rectangle,         // x, y, w, h: added to the path
        RoundedRect,       // x, y, w, h, radius
        Circle,            // x, y, radius
        MoveTo,            // x, y
        LineTo,            // x, y
        Color,             // r, g, b, a: the colour fills and strokes use
        VerticalGradient,  // y0, y1, top rgba, bottom rgba
        LineWidth,         // width
        RoundCaps,         // no numbers: lines end in round caps
        Fill,              // the path filled, then forgotten
        FillPreserve,      // the path filled and kept
        Stroke,            // the path stroked, then forgotten
        PaintWithAlpha,    // alpha: the whole clip painted with the current colour
        Text,              // x, y, size, bold, anchor; one text: a line with its middle at y
        WrappedText,       // x, y, w, h, size, scale, bold, align, rgba; text, font: wrapped
                           // in a box, at size times scale pixels
        Icon,              // x, y, w, h; name: an interface icon, as large a square as fits
        Clip,              // no numbers: drawing is kept inside the path, which is forgotten
    };

    void Save() { Add(Op::Save, {}); }
    void Restore() { Add(Op::Restore, {}); }
    void Rectangle(double x, double y, double w, double h) { Add(Op::Rectangle, {x, y, w, h}); }
    void RoundedRect(double x, double y, double w, double h, double radius) {
        Add(Op::RoundedRect, {x, y, w, h, radius});
    }
    void Circle(double x, double y, double radius) { Add(Op::Circle, {x, y, radius}); }
    void MoveTo(double x, double y) { Add(Op::MoveTo, {x, y}); }
    void LineTo(double x, double y) { Add(Op::LineTo, {x, y}); }
    void SetColor(sg::Color c) { Add(Op::Color, {c.r, c.g, c.b, c.a}); }
    void VerticalGradient(double y0, double y1, sg::Color top, sg::Color bottom) {
        Add(Op::VerticalGradient,
            {y0, y1, top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a});
    }
    void SetLineWidth(double width) { Add(Op::LineWidth, {width}); }
    void RoundCaps() { Add(Op::RoundCaps, {}); }
    void Fill() { Add(Op::Fill, {}); }
    void FillPreserve() { Add(Op::FillPreserve, {}); }
    void Stroke() { Add(Op::Stroke, {}); }
    void PaintWithAlpha(double alpha) { Add(Op::PaintWithAlpha, {alpha}); }
    /// One line of text in DejaVu Sans in the current colour, its capitals' middle at `y`.
    void Text(std::string_view text, double x, double y, double size, bool bold, TextAnchor anchor);
    /// Text wrapped into the box in its own colour and font (empty: the body face), at `scale`
    /// pixels per unit of its size, its lines centred on the box's middle.
    void WrappedText(const TextStyle& text, sg::Rect box, double scale);
    void Icon(std::string_view name, sg::Rect box);
    void Clip() { Add(Op::Clip, {}); }
    /// Adds every command of `other` after these.
    void Append(const DrawList& other);

    const std::vector<Op>& ops() const { return ops_; }
    const std::vector<double>& numbers() const { return numbers_; }
    const std::vector<std::string>& texts() const { return texts_; }
    void Clear();

  private:
    void Add(Op op, std::initializer_list<double> numbers);

    std::vector<Op> ops_;
    std::vector<double> numbers_;
    std::vector<std::string> texts_;
};

}  // namespace slidegate
