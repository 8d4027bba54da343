// FrameRenderer.h: one whole picture of the running game: the world, the interface and the
// heads-up line, fitted into an image of any size. The window and the screenshot tool share it.
#pragma once

#include <cairo.h>

#include "app/render/WorldRenderer.h"
#include "engine/core/Math.h"

namespace slidegate {

/// Where the screen lands inside an image: uniformly scaled and centred.
struct ScreenFit {
    double scale = 1;
    double x = 0, y = 0;  // the screen's top-left corner in the image, pixels
};
ScreenFit FitScreen(sg::Vec2 screen, double imageWidth, double imageHeight);

class FrameRenderer {
  public:
    /// Draws the running engine's current frame over the whole image of that size (bars where
    /// the screen's shape leaves room).
    void Draw(cairo_t* cr, int imageWidth, int imageHeight);

  private:
    WorldRenderer world_;
};

}  // namespace slidegate
