// FrameRenderer.h: one whole picture of the running game: the world, the interface and an
// advert on screen, fitted into an image of any size. The window and the screenshot tool share it.
#pragma once

#include <cairo.h>

#include "app/render/WorldRenderer.h"
#include "engine/core/Math.h"

namespace slidegate {

class FrameRenderer {
  public:
    /// Draws the running engine's current frame over the whole image of that size (bars where
    /// the screen's shape leaves room).
    void Draw(cairo_t* cr, int imageWidth, int imageHeight);

  private:
    WorldRenderer world_;
};

}  // namespace slidegate
