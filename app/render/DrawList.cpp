// DrawList.cpp: commands, their numbers and their texts kept in three flat lists.
#include "app/render/DrawList.h"

namespace slidegate {

// Nothing links the three lists but order: a reader walks the ops and takes each one's numbers and
// texts from where the last stopped, so an op with one number too many or too few shifts
// everything after it. MoveTo(3, 4) then Fill() leaves two ops and two numbers.
void DrawList::Add(Op op, std::initializer_list<double> numbers) {
    ops_.push_back(op);
    numbers_.insert(numbers_.end(), numbers);
}

void DrawList::Text(std::string_view text, double x, double y, double size, bool bold,
                    TextAnchor anchor) {
    Add(Op::Text, {x, y, size, bold ? 1.0 : 0.0, static_cast<double>(anchor)});
    texts_.emplace_back(text);
}

void DrawList::WrappedText(const TextStyle& text, sg::Rect box, double scale) {
    const sg::Color& c = text.color;
    Add(Op::WrappedText,
        {box.x, box.y, box.width, box.height, text.fontSize, scale, text.bold ? 1.0 : 0.0,
         static_cast<double>(text.alignment), c.r, c.g, c.b, c.a});
    // The font is pushed even when empty, so the op takes two texts whatever the style.
    texts_.push_back(text.text);
    texts_.push_back(text.font);
}

void DrawList::Icon(std::string_view name, sg::Rect box) {
    Add(Op::Icon, {box.x, box.y, box.width, box.height});
    texts_.emplace_back(name);
}

// Must directly follow the gradient's own Add. The count goes first because the length varies: two
// stops append 1 + 2 * 5 = 11 numbers.
void DrawList::AddStops(std::span<const Stop> stops) {
    numbers_.push_back(static_cast<double>(stops.size()));
    for (const Stop& stop : stops)
        numbers_.insert(numbers_.end(), {stop.offset, stop.r, stop.g, stop.b, stop.a});
}

void DrawList::Dash(std::span<const double> lengths, double offset) {
    Add(Op::Dash, {offset, static_cast<double>(lengths.size())});
    numbers_.insert(numbers_.end(), lengths.begin(), lengths.end());
}

void DrawList::LinearGradient(double x0, double y0, double x1, double y1,
                              std::span<const Stop> stops) {
    Add(Op::LinearGradient, {x0, y0, x1, y1});
    AddStops(stops);
}

void DrawList::RadialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                              std::span<const Stop> stops) {
    Add(Op::RadialGradient, {x0, y0, r0, x1, y1, r1});
    AddStops(stops);
}

// The three sizes let a reader step over the picture's commands when its kept image still serves.
void DrawList::Sprite(std::uint64_t version, const DrawList& picture) {
    Add(Op::Sprite,
        {static_cast<double>(version), static_cast<double>(picture.ops_.size()),
         static_cast<double>(picture.numbers_.size()), static_cast<double>(picture.texts_.size())});
    Append(picture);
}

void DrawList::Ellipse(double x, double y, double rx, double ry) {
    // A zero scale would give a matrix that cannot be inverted, which cairo treats as an error.
    if (rx <= 0 || ry <= 0) return;
    Save();
    Translate(x, y);
    Scale(rx, ry);
    Circle(0, 0, 1);
    // Restoring before any stroke keeps the line width from being stretched with the circle; the
    // path itself stays.
    Restore();
}

// Width, caps, joins and colour stay set afterwards.
void DrawList::StrokeWith(double width, sg::Color color) {
    SetLineWidth(width);
    RoundCaps();
    RoundJoins();
    SetColor(color);
    Stroke();
}

// Plain concatenation is enough, since no command stores a position in the lists.
void DrawList::Append(const DrawList& other) {
    ops_.insert(ops_.end(), other.ops_.begin(), other.ops_.end());
    numbers_.insert(numbers_.end(), other.numbers_.begin(), other.numbers_.end());
    texts_.insert(texts_.end(), other.texts_.begin(), other.texts_.end());
}

void DrawList::Clear() {
    ops_.clear();
    numbers_.clear();
    texts_.clear();
}

}  // namespace slidegate
