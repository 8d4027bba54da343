// FrameSurface.cpp: the image a frame is drawn into, remade only when its size changes.
#include "app/render/FrameSurface.h"

namespace slidegate {

// Keeps one cairo image from frame to frame, has the renderer update it, and gives out or saves
// its pixels. Draw must come first: until then pixels() is null, stride() is zero and WritePng
// fails. A pointer from pixels() lasts only until the size changes or this object is destroyed.
FrameSurface::~FrameSurface() {
    if (surface_) cairo_surface_destroy(surface_);
}

std::vector<PixelBox> FrameSurface::Draw(int width, int height, bool motionWaits) {
    if (!surface_ || width != width_ || height != height_) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        width_ = width;
        height_ = height;
        // The new image holds nothing of the last frame; without this, unchanged pieces would be
        // left out of it.
        renderer_.Forget();
    }
    cairo_t* cr = cairo_create(surface_);
    std::vector<PixelBox> drawn = renderer_.Draw(cr, width, height, motionWaits);
    cairo_destroy(cr);
    // Finishes pending drawing before pixels() is read directly.
    cairo_surface_flush(surface_);
    return drawn;
}

const unsigned char* FrameSurface::pixels() const {
    return surface_ ? cairo_image_surface_get_data(surface_) : nullptr;
}

int FrameSurface::stride() const {
    return surface_ ? cairo_image_surface_get_stride(surface_) : 0;
}

bool FrameSurface::WritePng(const std::filesystem::path& file, std::string& error) const {
    if (!surface_) {
        error = "no frame has been drawn";
        return false;
    }
    const cairo_status_t status = cairo_surface_write_to_png(surface_, file.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + file.string() + ": " + cairo_status_to_string(status);
    return false;
}

}  // namespace slidegate
