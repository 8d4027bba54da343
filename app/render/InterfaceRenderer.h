// InterfaceRenderer.h: draws the interface widgets of every canvas over the world.
#pragma once

#include <cairo.h>

#include "engine/core/Math.h"

namespace slidegate {

/// Draws every shown Image and Text of the loaded scenes' canvases, in their drawing order;
/// cairo's current frame must be the screen's pixels, origin top left, y down.
void DrawInterface(cairo_t* cr, sg::Vec2 screen);

}  // namespace slidegate
