// UiLayout.h: where every interface node of the loaded scenes lies on the screen this frame,
// in drawing order; the renderer draws from it and pointer presses are tested against it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace sg {

/// One active node of an interface tree, laid out.
struct UiItem {
    Node* node = nullptr;
    Rect rect;        // screen pixels, origin lower left, y up
    float scale = 1;  // screen pixels per reference unit here (canvas scaler and node scales)
};

/// Every active node under each root canvas of the loaded scenes (the active one, then the one
/// kept across loads), in drawing order: canvases by sortingOrder (ties in scene order), each
/// tree parents first and siblings in order. A node's scale applies about its pivot, to it and
/// its children; a node without a RectTransform takes its parent's rectangle.
std::vector<UiItem> LayOutInterface(Vec2 screenPixels);

/// The same, into `items`, emptied first: its room is kept, so a caller that lays out at every
/// frame into the same list asks for no memory once the list has grown to the interface's size.
void LayOutInterface(Vec2 screenPixels, std::vector<UiItem>& items);

/// The topmost item under `screenPoint` whose Graphic takes pointer hits, or nullptr.
const UiItem* HitTest(const std::vector<UiItem>& items, Vec2 screenPoint);

}  // namespace sg
