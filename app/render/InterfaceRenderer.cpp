// InterfaceRenderer.cpp: the interface's pieces replayed on cairo, their texts measured by
// Pango.
#include "app/render/InterfaceRenderer.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/render/CairoReplay.h"
#include "app/render/InterfaceDrawing.h"
#include "app/render/WidgetArt.h"

namespace slidegate {
namespace {

/// The wrapped height of a text, measured once per text and size.
int MeasuredHeight(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale) {
    // Kept between calls, so an unchanged text is not wrapped again at the next frame. The key
    // holds what the height is taken to depend on; colour and alignment are left out. Size and
    // scale go in as their product, so size 20 at scale 2 shares an entry with size 40 at scale 1.
    static std::unordered_map<std::uint64_t, int> heights;
    const std::uint64_t key = LookKey()
                                  .Add(std::string_view(text.text))
                                  .Add(std::string_view(text.font))
                                  .Add(text.bold)
                                  .Add(text.fontSize * scale)
                                  .Add(r.width)
                                  .value();
    auto it = heights.find(key);
    if (it == heights.end()) {
        // Emptying the map invalidates its iterators, which is why `it` is set anew from emplace.
        if (heights.size() > 4096) heights.clear();  // texts that change often (a timer)
        it = heights.emplace(key, WrappedTextHeight(cr, text, r, scale)).first;
    }
    return it->second;
}

// The reach turns from position and size into two corners: {10, 20, 30, 40} becomes 10, 20, 40,
// 60. The drawing is moved out of the piece, so it can't be used here afterwards. SetIntact and
// SetMotion name no piece and so must follow its Add.
void AddPiece(cairo_t* cr, InterfacePiece& piece, FramePieces& list) {
    const sg::Rect& reach = piece.reach;
    list.Add(cr, piece.id, piece.look, reach.x, reach.y, reach.x + reach.width,
             reach.y + reach.height, ReplayOf(std::move(piece.draw)));
    if (piece.intact) list.SetIntact();
    if (piece.moves) {
        const sg::Rect& edge = piece.motionBox;
        list.SetMotion(cr, piece.motion, edge.x, edge.y, edge.x + edge.width, edge.y + edge.height);
    }
}

}  // namespace

void CollectInterface(cairo_t* cr, sg::Vec2 screen, FramePieces& list,
                      std::vector<sg::UiItem>& layout) {
    ForEachInterfacePiece(
        screen,
        [cr](const TextStyle& text, sg::Rect r, double scale) {
            return MeasuredHeight(cr, text, r, scale);
        },
        [&](InterfacePiece& piece) { AddPiece(cr, piece, list); }, layout);
}

std::vector<TextToMeasure> StartMeasuringInterface(sg::Vec2 screen) {
    std::vector<TextToMeasure> texts;
    std::vector<sg::UiItem> layout;
    // The same walk as for drawing, used only for its measuring calls. The height of 0 does no
    // harm: it only affects the reach of pieces that the empty visitor drops.
    ForEachInterfacePiece(
        screen,
        [&texts](const TextStyle& text, sg::Rect r, double scale) {
            texts.push_back({text, r.width, scale});
            return 0;
        },
        [](InterfacePiece&) {}, layout);
    StartMeasuring(texts);
    return texts;
}

}  // namespace slidegate
