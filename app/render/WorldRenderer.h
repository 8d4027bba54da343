// WorldRenderer.h: draws the board as the main camera sees it, piece by piece, from the scene.
#pragma once

#include <cairo.h>

#include "engine/core/Math.h"

namespace slidegate {

/// Draws the running engine's world onto a screen of `screen` pixels: cairo's current frame
/// must be that screen's pixels, origin top left, y down. `now` (seconds) paces idle motion.
void DrawWorld(cairo_t* cr, sg::Vec2 screen, double now);

}  // namespace slidegate
