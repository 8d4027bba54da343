// PieceSprites.cpp: pieces' pictures keyed by their look and how they fall on the pixels,
// within a budget of memory; the ones used least lately make room.
#include "app/render/PieceSprites.h"

#include <algorithm>
#include <cmath>

#include "app/render/LookKey.h"

namespace slidegate {
namespace {

/// Memory for kept pictures: every piece of a big board in a look or two, and the looks at
/// rest of the pieces that slide.
constexpr std::size_t kBudget = 24u << 20;

}  // namespace

PieceSprites::~PieceSprites() {
    for (auto& [key, sprite] : kept_)
        cairo_surface_destroy(sprite.image);
}

cairo_surface_t* PieceSprites::Picture(const FramePiece& piece, bool atRest, int width, int height,
                                       const cairo_matrix_t& frame) {
    const std::uint64_t key = LookKey()
                                  .Add(atRest)
                                  .Add(piece.sprite)
                                  .Add(piece.motion)
                                  .Add(width)
                                  .Add(height)
                                  .Add(frame.xx)
                                  .Add(frame.yx)
                                  .Add(frame.xy)
                                  .Add(frame.yy)
                                  .Add(frame.x0)
                                  .Add(frame.y0)
                                  .value();
    auto it = kept_.find(key);
    if (it == kept_.end()) {
        const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
        while (!kept_.empty() && bytes_ + bytes > kBudget) {
            auto least = std::min_element(kept_.begin(), kept_.end(), [](auto& a, auto& b) {
                return a.second.used < b.second.used;
            });
            bytes_ -= least->second.bytes;
            cairo_surface_destroy(least->second.image);
            kept_.erase(least);
        }
        Sprite sprite;
        sprite.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        sprite.bytes = bytes;
        cairo_t* c = cairo_create(sprite.image);
        cairo_set_matrix(c, &frame);
        (atRest ? piece.still : piece.draw)(c);
        cairo_destroy(c);
        cairo_surface_flush(sprite.image);
        bytes_ += bytes;
        it = kept_.emplace(key, sprite).first;
    }
    it->second.used = ++clock_;
    return it->second.image;
}

void PieceSprites::Draw(cairo_t* cr, const FramePiece& piece) {
    const PixelBox& box = piece.box;
    if (box.Empty()) return;
    const int width = box.x1 - box.x0, height = box.y1 - box.y0;
    cairo_surface_t* posed = nullptr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (piece.glides) {
        // Posed and placed in an image of the box's own first, so that its pixels do not
        // depend on where in the picture they are drawn: a part drawn again is an image placed
        // elsewhere, and smooth filtering rounds the place a part moves it by.
        posed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* c = cairo_create(posed);
        cairo_translate(c, -box.x0, -box.y0);
        if (DrawGliding(c, piece)) cairo_paint(c);
        cairo_destroy(c);
        cairo_set_source_surface(cr, posed, box.x0, box.y0);
    } else {
        DrawStill(cr, piece);
    }
    cairo_rectangle(cr, box.x0, box.y0, width, height);
    cairo_fill(cr);
    cairo_restore(cr);
    if (posed) cairo_surface_destroy(posed);
}

void PieceSprites::DrawStill(cairo_t* cr, const FramePiece& piece) {
    const PixelBox& box = piece.box;
    const int width = box.x1 - box.x0, height = box.y1 - box.y0;
    // The piece's frame from the box's corner: pieces alike whose frames differ by whole
    // pixels draw the same picture, and copied on whole pixels it is the piece as drawn there.
    cairo_matrix_t frame = piece.matrix;
    frame.x0 -= box.x0;
    frame.y0 -= box.y0;
    cairo_set_source_surface(cr, Picture(piece, false, width, height, frame), box.x0, box.y0);
}

bool PieceSprites::DrawGliding(cairo_t* cr, const FramePiece& piece) {
    // The look at rest drawn once with its origin on a whole pixel, a few pixels clear of the
    // picture's edges, in the frame's turn and scale alone.
    cairo_matrix_t frame = piece.matrix;
    frame.x0 = frame.y0 = 0;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const double* a = piece.area;
    for (auto [x, y] : {std::pair{a[0], a[1]}, {a[2], a[1]}, {a[0], a[3]}, {a[2], a[3]}}) {
        cairo_matrix_transform_point(&frame, &x, &y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    constexpr int kClear = 2;
    frame.x0 = kClear - std::floor(left);
    frame.y0 = kClear - std::floor(top);
    const int width = static_cast<int>(std::ceil(right + frame.x0)) + kClear;
    const int height = static_cast<int>(std::ceil(bottom + frame.y0)) + kClear;
    cairo_surface_t* picture = Picture(piece, true, width, height, frame);
    // From the image's pixels to the picture's: back through the piece's place and pose to its
    // own units, then into the picture.
    cairo_matrix_t placed, toPicture;
    cairo_matrix_multiply(&placed, &piece.pose, &piece.matrix);
    if (cairo_matrix_invert(&placed) != CAIRO_STATUS_SUCCESS) return false;  // shrunk away
    cairo_matrix_multiply(&toPicture, &placed, &frame);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
    cairo_pattern_set_matrix(pattern, &toPicture);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    return true;
}

}  // namespace slidegate
