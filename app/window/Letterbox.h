// Letterbox.h: the game's portrait screen inside the window, and window points mapped onto it.
#pragma once

#include "engine/core/Math.h"

namespace slidegate {

/// The largest 9:16 portrait rectangle that fits the window's drawable pixels, centred; what
/// is left over shows as bars.
struct Letterbox {
    int width = 0, height = 0;  // the game's screen, pixels
    double x = 0, y = 0;        // its top-left corner in the drawable, pixels

    static Letterbox Fit(int drawableWidth, int drawableHeight);

    /// A window point (window units, origin top left, y down) as a screen point of the game
    /// (pixels, origin bottom left, y up). `pixelRatio` is drawable pixels per window unit.
    /// Points in the bars lie outside the screen; they are not clamped.
    sg::Vec2 ToScreen(double windowX, double windowY, double pixelRatio) const;
};

}  // namespace slidegate
