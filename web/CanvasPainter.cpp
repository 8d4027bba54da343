// CanvasPainter.cpp: commands as bytes, their numbers as doubles, their texts in one string.
#include "web/CanvasPainter.h"

// Each drawing call appends one command byte, that command's fixed run of numbers and, for texts
// and icons, strings ended by \x01. No lengths are stored between commands, so a reader has to
// walk the three lists in step and know how many numbers and strings each command takes. Paint
// hands all three over in one call and then empties them together.
extern "C" void sg_paint(const std::uint8_t* ops, int count, const double* numbers,
                         const char* strings);

namespace slidegate {
namespace {

// The command numbers the page's painter reads (library.js, sg_paint).
enum Op : std::uint8_t { kSave, kRestore, kRect, kRoundedRect, kText, kCircle, kIcon };

}  // namespace

void CanvasPainter::Add(std::uint8_t op, std::initializer_list<double> numbers) {
    ops_.push_back(op);
    numbers_.insert(numbers_.end(), numbers);
}

void CanvasPainter::Save() {
    Add(kSave, {});
}

void CanvasPainter::Restore() {
    Add(kRestore, {});
}

void CanvasPainter::FillRect(sg::Rect r, sg::Color c) {
    Add(kRect, {c.r, c.g, c.b, c.a, r.x, r.y, r.width, r.height});
}

void CanvasPainter::FillRoundedRect(sg::Rect r, double radius, sg::Color c) {
    Add(kRoundedRect, {c.r, c.g, c.b, c.a, r.x, r.y, r.width, r.height, radius});
}

void CanvasPainter::FillCircle(double x, double y, double radius, sg::Color c) {
    Add(kCircle, {c.r, c.g, c.b, c.a, x, y, radius});
}

void CanvasPainter::Text(std::string_view text, sg::Rect box, double size, bool bold, Align align,
                         sg::Color c, std::string_view font) {
    // Eleven numbers in fixed order; the alignment goes as its enumerator's value, so Center is
    // sent as 1.
    Add(kText, {c.r, c.g, c.b, c.a, box.x, box.y, box.width, box.height, size, bold ? 1.0 : 0.0,
                static_cast<double>(align)});
    // An empty font still adds its \x01, so a text takes two strings whatever the font.
    for (std::string_view part : {text, font}) {
        strings_ += part;
        strings_ += '\x01';
    }
}

void CanvasPainter::Icon(std::string_view name, sg::Rect r) {
    Add(kIcon, {r.x, r.y, r.width, r.height});
    strings_ += name;
    strings_ += '\x01';
}

void CanvasPainter::Paint() {
    sg_paint(ops_.data(), static_cast<int>(ops_.size()), numbers_.data(), strings_.c_str());
    // A number or string left behind would shift everything read for the next list.
    ops_.clear();
    numbers_.clear();
    strings_.clear();
}

}  // namespace slidegate
