// DrawList.h: a picture as a list of drawing commands (paths, fills, strokes, gradients, text
// runs, icons, clips, transforms, layers and cached sprites), made without any graphics library;
// a back end paints it: cairo for the window and screenshots, the canvas in a browser.
#pragma once

#include <cstdint>
#include <span>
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
        PaintWithAlpha,    // alpha: the whole clip painted with the current source
        Text,              // x, y, size, bold, anchor; one text: a line with its middle at y
        WrappedText,       // x, y, w, h, size, scale, bold, align, rgba; text, font: wrapped
                           // in a box, at size times scale pixels
        Icon,              // x, y, w, h; name: an interface icon, as large a square as fits
        Clip,              // no numbers: drawing is kept inside the path, which is forgotten
        CurveTo,           // x1, y1, x2, y2, x3, y3: a cubic curve from the current point
        Arc,               // x, y, radius, from, to: angles in radians, growing
        ArcNegative,       // x, y, radius, from, to: angles shrinking
        ClosePath,         // no numbers
        NewSubPath,        // no numbers: the next arc starts a shape of its own
        NewPath,           // no numbers: the path forgotten
        Translate,         // x, y: the frame moved
        Scale,             // x, y: the frame's axes scaled
        Rotate,            // angle in radians
        Transform,         // xx, yx, xy, yy, x0, y0: a matrix appended to the frame
        RoundJoins,        // no numbers: lines meet in round joins
        Dash,              // offset, count, then count lengths; no lengths: solid lines
        EvenOdd,           // on: whether fills use the even-odd rule, else the winding rule
        LinearGradient,    // x0, y0, x1, y1, count, then count stops of offset and rgba
        RadialGradient,    // x0, y0, r0, x1, y1, r1, count, then count stops
        PushGroup,         // no numbers: what follows is drawn into a layer of its own
        PopGroupToSource,  // no numbers: that layer becomes what paints
        Sprite,            // version, ops, numbers, texts: the next commands, kept in an
                           // image of the target's size while `version` stays the same
    };

    /// A frame's axes and origin, as (x, y) maps to (xx x + xy y + x0, yx x + yy y + y0).
    struct Matrix {
        double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
        bool operator==(const Matrix&) const = default;
    };

    /// A colour at a place along a gradient, 0 at its start and 1 at its end.
    struct Stop {
        double offset = 0, r = 0, g = 0, b = 0, a = 1;
        static Stop Of(double offset, sg::Color c) { return {offset, c.r, c.g, c.b, c.a}; }
        /// The colour without its alpha: opaque.
        static Stop Opaque(double offset, sg::Color c) { return {offset, c.r, c.g, c.b, 1}; }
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
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
        Add(Op::CurveTo, {x1, y1, x2, y2, x3, y3});
    }
    void Arc(double x, double y, double radius, double from, double to) {
        Add(Op::Arc, {x, y, radius, from, to});
    }
    void ArcNegative(double x, double y, double radius, double from, double to) {
        Add(Op::ArcNegative, {x, y, radius, from, to});
    }
    void ClosePath() { Add(Op::ClosePath, {}); }
    void NewSubPath() { Add(Op::NewSubPath, {}); }
    void NewPath() { Add(Op::NewPath, {}); }
    void Translate(double x, double y) { Add(Op::Translate, {x, y}); }
    void Scale(double x, double y) { Add(Op::Scale, {x, y}); }
    void Rotate(double angle) { Add(Op::Rotate, {angle}); }
    void Transform(const Matrix& m) { Add(Op::Transform, {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}); }
    void RoundJoins() { Add(Op::RoundJoins, {}); }
    /// Lines dashed by `lengths`, starting `offset` into them; no lengths: solid again.
    void Dash(std::span<const double> lengths, double offset);
    void EvenOdd(bool on) { Add(Op::EvenOdd, {on ? 1.0 : 0.0}); }
    void LinearGradient(double x0, double y0, double x1, double y1, std::span<const Stop> stops);
    void RadialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                        std::span<const Stop> stops);
    void PushGroup() { Add(Op::PushGroup, {}); }
    void PopGroupToSource() { Add(Op::PopGroupToSource, {}); }
    /// `picture` as a sprite: drawn into an image of the target's size the first time, then
    /// only copied while `version` stays the same.
    void Sprite(std::uint64_t version, const DrawList& picture);

    /// An ellipse of radii `rx` and `ry` centred on (x, y), added to the path.
    void Ellipse(double x, double y, double rx, double ry);
    /// A rounded square of side `size` centred on the origin, added to the path.
    void RoundedSquare(double size, double radius) {
        RoundedRect(-size / 2, -size / 2, size, size, radius);
    }
    /// Saves the state and restores it when it goes out of scope.
    class Kept;
    /// Strokes the path `width` wide in `color`, with round caps and joins.
    void StrokeWith(double width, sg::Color color);

    /// Adds every command of `other` after these.
    void Append(const DrawList& other);

    const std::vector<Op>& ops() const { return ops_; }
    const std::vector<double>& numbers() const { return numbers_; }
    const std::vector<std::string>& texts() const { return texts_; }
    void Clear();

  private:
    void Add(Op op, std::initializer_list<double> numbers);
    void AddStops(std::span<const Stop> stops);

    std::vector<Op> ops_;
    std::vector<double> numbers_;
    std::vector<std::string> texts_;
};

class DrawList::Kept {
  public:
    explicit Kept(DrawList& list) : list_(list) { list_.Save(); }
    ~Kept() { list_.Restore(); }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

  private:
    DrawList& list_;
};

}  // namespace slidegate
