// Png.cpp: the current frame drawn offscreen and saved as a PNG picture.
#include "app/render/Png.h"

#include "app/render/FrameSurface.h"

namespace slidegate {

bool WriteFramePng(const std::filesystem::path& file, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "the picture needs a size above zero";
        return false;
    }
    FrameSurface surface;
    // One picture: every piece is drawn from its commands, none kept.
    surface.SetSprites(false);
    surface.Draw(width, height);
    return surface.WritePng(file, error);
}

}  // namespace slidegate
