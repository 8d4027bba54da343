// DisplayNamed.h: whether a display is named for the game's window to open on, asked without SDL.
#pragma once

#include <cstdlib>

namespace slidegate {

/// With none named, SDL could fall back to taking over the console.
inline bool DisplayNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("SDL_VIDEODRIVER");
}

}  // namespace slidegate
