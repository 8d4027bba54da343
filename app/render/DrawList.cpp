// DrawList.cpp: commands, their numbers and their texts kept in three flat lists.
#include "app/render/DrawList.h"

namespace slidegate {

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
    texts_.push_back(text.text);
    texts_.push_back(text.font);
}

void DrawList::Icon(std::string_view name, sg::Rect box) {
    Add(Op::Icon, {box.x, box.y, box.width, box.height});
    texts_.emplace_back(name);
}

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
