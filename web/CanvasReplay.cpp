// CanvasReplay.cpp: the list handed to the page in one call: command bytes, their numbers and
// their texts joined by \x01; library.js (sg_paint) replays it on the canvas's 2D context.
#include "web/CanvasReplay.h"

#include <cstdint>
#include <string>

extern "C" void sg_paint(const std::uint8_t* ops, int count, const double* numbers,
                         const char* texts);

namespace slidegate {

void PaintOnCanvas(const DrawList& list) {
    std::string texts;
    for (const std::string& text : list.texts()) {
        texts += text;
        texts += '\x01';
    }
    static_assert(sizeof(DrawList::Op) == 1);
    sg_paint(reinterpret_cast<const std::uint8_t*>(list.ops().data()),
             static_cast<int>(list.ops().size()), list.numbers().data(), texts.c_str());
}

}  // namespace slidegate
