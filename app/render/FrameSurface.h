// FrameSurface.h: an image in memory that the current frame is drawn into, kept between frames
// and remade only when its size changes. The window shows its pixels; a screenshot saves them.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

#include "app/render/FrameRenderer.h"

namespace slidegate {

class FrameSurface {
  public:
    FrameSurface() = default;
    ~FrameSurface();
    FrameSurface(const FrameSurface&) = delete;
    FrameSurface& operator=(const FrameSurface&) = delete;

    /// Draws the running engine's current frame at that size (above zero).
    void Draw(int width, int height);

    /// Rows of 32-bit pixels, 0xXXRRGGBB in native byte order, `stride` bytes apart.
    const unsigned char* pixels() const;
    int stride() const;
    int width() const { return width_; }
    int height() const { return height_; }

    /// Writes the last frame drawn; false with the reason in `error` when it cannot.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;

  private:
    FrameRenderer renderer_;
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace slidegate
