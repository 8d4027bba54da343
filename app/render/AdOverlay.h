// AdOverlay.h: the simulated network's full-screen advert drawn over the game: a clearly
// labelled test advert with its format, a countdown and a close button.
#pragma once

#include "app/render/AdPlacement.h"
#include "app/render/DrawList.h"
#include "engine/core/Math.h"

namespace slidegate {

/// Draws the advert on screen, if any, over the whole screen of that size (pixels, y down).
void DrawAdvert(DrawList& list, sg::Vec2 screen);

}  // namespace slidegate
