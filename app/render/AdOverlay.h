// AdOverlay.h: the simulated network's full-screen advert drawn over the game: a clearly
// labelled test advert with its format, a countdown and a close button.
#pragma once

#include <cstdint>

#include "app/render/AdPlacement.h"
#include "app/render/DrawList.h"
#include "engine/core/Math.h"

namespace slidegate {

/// Draws the advert on screen, if any, over the whole screen of that size (pixels, y down).
void DrawAdvert(DrawList& list, sg::Vec2 screen);
/// A key of what the advert shows but its countdown, equal while it looks the same; zero when
/// none shows.
std::uint64_t AdvertLook();
/// A key of the countdown line, and the strip of the screen it stays in (pixels, y down).
std::uint64_t AdvertCountdownLook();
sg::Rect AdvertCountdownLine(sg::Vec2 screen);

}  // namespace slidegate
