// PieceSprites.h: pictures of pieces kept in images, each drawn once from its commands and
// copied wherever a piece of the same look falls on the same place within a pixel, so that a
// redrawn part of the picture copies the pieces in it rather than drawing them again.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "app/render/FramePieces.h"

namespace slidegate {

class PieceSprites {
  public:
    PieceSprites() = default;
    ~PieceSprites();
    PieceSprites(const PieceSprites&) = delete;
    PieceSprites& operator=(const PieceSprites&) = delete;

    /// Paints `piece` (one with a sprite look) onto `cr` under cairo's clip from a kept picture,
    /// drawing that picture first when none is kept: a still piece from the picture of its look
    /// at its place within a pixel, copied on whole pixels; a moving one from the picture of its
    /// look at rest, posed and placed with smooth filtering.
    void Draw(cairo_t* cr, const FramePiece& piece);

  private:
    /// Sets the piece's picture as the source, drawn on whole pixels as the piece would be.
    void DrawStill(cairo_t* cr, const FramePiece& piece);
    /// Sets the source to a moving piece's picture at rest, posed and placed where it is
    /// under cairo's matrix; false when its pose shrinks it to nothing.
    bool DrawGliding(cairo_t* cr, const FramePiece& piece);
    /// The picture of the piece's look (`atRest`: its look at rest) drawn under `frame` into an
    /// image of that size, drawn first when none is kept.
    cairo_surface_t* Picture(const FramePiece& piece, bool atRest, int width, int height,
                             const cairo_matrix_t& frame);

    struct Sprite {
        cairo_surface_t* image = nullptr;
        std::size_t bytes = 0;
        std::uint64_t used = 0;
    };

    std::unordered_map<std::uint64_t, Sprite> kept_;
    std::size_t bytes_ = 0;    ///< of pictures kept
    std::uint64_t clock_ = 0;  ///< counts uses, to drop the pictures used least lately
};

}  // namespace slidegate
