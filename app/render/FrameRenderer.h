// FrameRenderer.h: one whole picture of the running game: the world, the interface and an
// advert on screen, fitted into an image of any size. The window and the screenshot tool share it.
#pragma once

#include <cairo.h>

#include <vector>

#include "app/render/FramePieces.h"
#include "app/render/PartCache.h"
#include "app/render/PieceSprites.h"
#include "app/render/WorldRenderer.h"
#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"

namespace slidegate {

class FrameRenderer {
  public:
    /// Draws the running engine's current frame over the whole image of that size (bars where
    /// the screen's shape leaves room). The image is taken to hold the last frame this renderer
    /// drew into it: only the pixels that differ are drawn again, and their boxes returned
    /// (none when nothing visible changed; the whole image the first time). With
    /// `motionWaits`, a frame in which only idle motion moved is not drawn: the image keeps
    /// the last frame drawn, which the next one is compared with.
    std::vector<PixelBox> Draw(cairo_t* cr, int imageWidth, int imageHeight,
                               bool motionWaits = false);
    /// Whether all that changed in the last frame drawn was idle motion (a door's chevrons, a
    /// bar's filling edge), which may wait for the next step of idle motion to be shown.
    bool IdleOnly() const { return idleOnly_; }
    /// The next frame is drawn whole (the image no longer holds the last one).
    void Forget() { last_ = {}; }

    /// Idle motion (doors' chevrons, blinks) moves this many times a second; zero: every frame.
    void SetIdleRate(int perSecond) { idleRate_ = perSecond; }
    /// Whether the board's pieces are copied from kept pictures of their looks (the default)
    /// or drawn from their commands each time (a single picture, which keeps none).
    void SetSprites(bool on) { spritesOn_ = on; }

  private:
    /// An image covering `around`, in which a part of the picture is drawn again; its memory
    /// is kept from one part to the next.
    cairo_surface_t* PartImage(const PixelBox& around);

    WorldRenderer world_;
    FramePieces last_;
    /// The list before last, emptied and filled again as the next frame's: its room, as large as
    /// a frame's pieces, is not asked for again at every look.
    FramePieces spare_;
    /// The interface laid out at the last look, its room kept for the next.
    std::vector<sg::UiItem> interfaceLayout_;
    PartCache parts_;
    PieceSprites sprites_;
    std::vector<unsigned char> partPixels_;
    bool spritesOn_ = true;
    int idleRate_ = 0;
    bool idleOnly_ = false;
};

}  // namespace slidegate
