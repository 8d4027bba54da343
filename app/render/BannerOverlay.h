// BannerOverlay.h: the simulated network's banners and MREC drawn at their anchors as clearly
// labelled test boxes, over the game and under any full-screen advert.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "sdk/AdMediation.h"

namespace slidegate {

/// Draws every banner format that is showing on the screen of that size (pixels, y down).
void DrawBanners(cairo_t* cr, sg::Vec2 screen);
/// A key of what the banners show, equal while they look the same; zero when none shows.
std::uint64_t BannersLook();

/// The box of that banner format while it is on the screen of that size, in screen pixels with
/// the origin bottom-left and y up, as touches and clicks arrive; nothing while it is not.
std::optional<sg::Rect> BannerOnScreen(sdk::AdFormat format, sg::Vec2 screen);

}  // namespace slidegate
