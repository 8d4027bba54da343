// FrameSurface.h: an image in memory that the current frame is drawn into, kept between frames
// and remade only when its size changes. The window shows its pixels; a screenshot saves them.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/render/FrameRenderer.h"

namespace slidegate {

class FrameSurface {
  public:
    FrameSurface() = default;
    ~FrameSurface();
    FrameSurface(const FrameSurface&) = delete;
    FrameSurface& operator=(const FrameSurface&) = delete;

    /// Draws the running engine's current frame at that size (above zero), drawing again only
    /// what changed since the last frame; returns the boxes of the pixels drawn, none when the
    /// picture is as it was. With `motionWaits`, a frame in which only idle motion moved is
    /// left undrawn.
    std::vector<PixelBox> Draw(int width, int height, bool motionWaits = false);
    /// Whether all that changed in the last frame drawn was idle motion.
    bool IdleOnly() const { return renderer_.IdleOnly(); }
    /// Idle motion moves this many times a second (zero: every frame, as a screenshot wants).
    void SetIdleRate(int perSecond) { renderer_.SetIdleRate(perSecond); }
    /// Whether the board's pieces are copied from kept pictures of their looks (the default).
    void SetSprites(bool on) { renderer_.SetSprites(on); }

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
