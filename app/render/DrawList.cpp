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

void DrawList::WrappedText(std::string_view text, sg::Rect box, double size, bool bold,
                           sg::TextAlign align, sg::Color c, std::string_view font) {
    Add(Op::WrappedText, {box.x, box.y, box.width, box.height, size, bold ? 1.0 : 0.0,
                          static_cast<double>(align), c.r, c.g, c.b, c.a});
    texts_.emplace_back(text);
    texts_.emplace_back(font);
}

void DrawList::Icon(std::string_view name, sg::Rect box) {
    Add(Op::Icon, {box.x, box.y, box.width, box.height});
    texts_.emplace_back(name);
}

void DrawList::Clear() {
    ops_.clear();
    numbers_.clear();
    texts_.clear();
}

}  // namespace slidegate
