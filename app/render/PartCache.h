// PartCache.h: parts of the picture as they stood after some of their pieces were drawn, kept
// so that the next redraw of the same part starts from the most of it that still fits: the
// board under a door's chevrons, or a whole part again when idle motion comes back to a step
// it showed before (a door's chevrons drift round in a loop).
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/render/FramePieces.h"

namespace slidegate {

class PartCache {
  public:
    /// Fills `part` (an image covering exactly `around`) with the most of it that was kept:
    /// the same part holding the same first pieces, `keys[i]` being the key of its pieces 0..i
    /// together. Returns how many pieces it holds; zero, and `part` untouched, when nothing
    /// kept fits.
    std::size_t Restore(const PixelBox& around, const std::vector<std::uint64_t>& keys,
                        cairo_surface_t* part);
    /// Keeps the pixels of `part` (an image covering exactly `around`) holding the part's
    /// first `count` pieces (one or more), `key` the key of those pieces together.
    void Keep(const PixelBox& around, std::size_t count, std::uint64_t key, cairo_surface_t* part);

  private:
    struct Kept {
        PixelBox around;
        std::size_t count = 0;
        std::uint64_t key = 0;
        std::uint64_t used = 0;
        std::vector<unsigned char> pixels;  // rows of the part, `around`'s width apart
    };

    std::vector<Kept> kept_;
    std::size_t bytes_ = 0;    ///< of pixels kept
    std::uint64_t clock_ = 0;  ///< counts uses, to drop the parts used least lately
};

}  // namespace slidegate
