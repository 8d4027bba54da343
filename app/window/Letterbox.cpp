// Letterbox.cpp: the portrait screen fitted inside the window, and points mapped both ways.
#include "app/window/Letterbox.h"

#include <algorithm>

namespace slidegate {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight) {
    Letterbox box;
    if (drawableWidth <= 0 || drawableHeight <= 0) return box;
    // Width over height is 9/16; whichever side is short sets the size.
    if (drawableWidth * 16 <= drawableHeight * 9) {
        box.width = drawableWidth;
        box.height = std::max(1, drawableWidth * 16 / 9);
    } else {
        box.height = drawableHeight;
        box.width = std::max(1, drawableHeight * 9 / 16);
    }
    box.x = (drawableWidth - box.width) / 2.0;
    box.y = (drawableHeight - box.height) / 2.0;
    return box;
}

sg::Vec2 Letterbox::ToScreen(double windowX, double windowY, double pixelRatio) const {
    const double px = windowX * pixelRatio - x;
    const double py = windowY * pixelRatio - y;
    return {static_cast<float>(px), static_cast<float>(height - py)};
}

}  // namespace slidegate
