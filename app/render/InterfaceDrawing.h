// InterfaceDrawing.h: the laid-out widgets of every canvas as drawing commands, one piece per
// shown component, in drawing order, for any back end.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/render/DrawList.h"
#include "app/render/TextStyle.h"
#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"

namespace slidegate {

/// One shown component of a widget: who it is (stable from frame to frame), a key of how it
/// looks, the pixels it may touch, and what writes its commands in screen pixels with y down
/// (asked only when it is drawn again).
struct InterfacePiece {
    std::uint64_t id = 0;
    std::uint64_t look = 0;
    sg::Rect reach;
    /// Drawn with clips or layers of its own, so never to be cut at the edge of a redrawn part.
    bool intact = false;
    /// Idle motion apart from the look (a bar's filling edge) and the rectangle it moves in.
    std::uint64_t motion = 0;
    sg::Rect motionBox;
    bool moves = false;
    std::function<void(DrawList&)> draw;
};

/// The height in pixels a text wraps to in a rectangle of the given width, at `scale` pixels
/// per unit of its size.
using TextHeight = std::function<int(const TextStyle&, sg::Rect, double scale)>;

/// Hands every shown Image, character and Text of the loaded scenes' canvases on a screen of
/// `screen` pixels to `visit`, in their drawing order; `visit` may take the piece's drawing.
/// The widgets are laid out into `layout`, whose room a caller at every frame keeps.
void ForEachInterfacePiece(sg::Vec2 screen, const TextHeight& height,
                           const std::function<void(InterfacePiece&)>& visit,
                           std::vector<sg::UiItem>& layout);

}  // namespace slidegate
