// Hud.h: what the screen shows until the game's own in-game panel exists: the level number and
// hearts over the board, and the title while the game starts.
#pragma once

#include <cairo.h>

#include "engine/core/Math.h"

namespace slidegate {

/// Draws the stand-in heads-up line (only while no panel is shown); cairo's current frame must
/// be the screen's pixels, origin top left, y down.
void DrawHud(cairo_t* cr, sg::Vec2 screen, double now);

}  // namespace slidegate
