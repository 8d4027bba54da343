// Overlays.h: what the front ends draw over the game: the simulated network's banners and
// full-screen advert and the notice that saving does not work.
#pragma once

#include "app/render/DrawList.h"
#include "engine/core/Math.h"

namespace slidegate {

/// The overlays of the running game on a screen of that size (pixels, y down).
void DrawOverlays(DrawList& list, sg::Vec2 screen);

}  // namespace slidegate
