// InterfaceRenderer.h: draws the interface widgets of every canvas over the world.
#pragma once

#include <cairo.h>

#include <vector>

#include "app/render/FramePieces.h"
#include "app/render/WidgetArt.h"
#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"

namespace slidegate {

/// Adds every shown Image, character and Text of the loaded scenes' canvases to `list`, in
/// their drawing order; cairo's current frame must be the screen's pixels, origin top left,
/// y down. The widgets are laid out into `layout`, kept by the caller from frame to frame.
void CollectInterface(cairo_t* cr, sg::Vec2 screen, FramePieces& list,
                      std::vector<sg::UiItem>& layout);

/// Starts laying out, on a thread of its own, every text the interface shows now, so that the
/// next frame finds their fonts loaded; returns those texts.
std::vector<TextToMeasure> StartMeasuringInterface(sg::Vec2 screen);

}  // namespace slidegate
