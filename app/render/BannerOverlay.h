// BannerOverlay.h: the simulated network's banners and MREC drawn at their anchors as clearly
// labelled test boxes, over the game and under any full-screen advert.
#pragma once

#include <cstdint>
#include <optional>

#include "app/render/AdPlacement.h"
#include "app/render/DrawList.h"
#include "engine/core/Math.h"
#include "sdk/AdMediation.h"

namespace slidegate {

/// Draws every banner format that is showing on the screen of that size (pixels, y down).
void DrawBanners(DrawList& list, sg::Vec2 screen);
/// A key of what the banners show, equal while they look the same; zero when none shows.
std::uint64_t BannersLook();
/// The rectangle (pixels, y down) the banners showing on that screen may draw in: their boxes,
/// their outlines, and the screen's width for labels wider than a box.
sg::Rect BannersReach(sg::Vec2 screen);

}  // namespace slidegate
