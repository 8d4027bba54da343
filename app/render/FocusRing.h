// FocusRing.h: the ring around the button the keys have focused, drawn over the interface.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace slidegate {

/// Draws the ring around the keys' focused button, when the keys are in use and it is on the
/// screen; cairo's current frame must be the screen's pixels, origin top left, y down.
void DrawFocusRing(cairo_t* cr, sg::Vec2 screen);
/// A key of the ring's place, equal while it stays put; zero when no ring shows.
std::uint64_t FocusRingLook(sg::Vec2 screen);

}  // namespace slidegate
