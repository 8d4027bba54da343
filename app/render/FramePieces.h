// FramePieces.h: one frame as a list of drawn pieces, each with the pixels it may touch and a key
// of everything that decides how it looks, so that a frame can be compared with the one before
// and only the pixels of pieces that changed are drawn again.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/render/LookKey.h"

namespace slidegate {

/// A rectangle of whole pixels of the image: [x0, x1) by [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const PixelBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    PixelBox United(const PixelBox& o) const;
    PixelBox Within(const PixelBox& bounds) const;
    bool operator==(const PixelBox&) const = default;
};

/// One piece of the frame: who it is (stable from frame to frame), how it looks, where it may
/// draw, and how to draw it (with cairo's matrix set to `matrix`). A piece with motion of its
/// own (a door's chevrons, a bar's filling edge) keys that motion apart, with the smaller box it
/// moves in: when only the motion changes, the pixels between its old and new boxes do.
struct FramePiece {
    std::uint64_t id = 0;
    std::uint64_t look = 0;
    PixelBox box;
    std::uint64_t motion = 0;
    PixelBox motionBox;
    /// Drawn with clips or layers of its own: it is drawn again only whole, never cut at the
    /// edge of a part of the picture (cairo shades a cut outline a little differently).
    bool intact = false;
    /// Nonzero: the key of its look alone, wherever it stands; the piece may be copied from a
    /// picture of that look (drawing alone into an empty image, it needs nothing under it).
    std::uint64_t sprite = 0;
    /// Moving: `sprite` keys its look at rest, which `still` draws and `pose` (a matrix of its
    /// own units, applied before `matrix`) turns into its look; it may be copied from one
    /// picture of that look at rest, placed and posed with smooth filtering.
    bool glides = false;
    cairo_matrix_t pose{};
    std::function<void(cairo_t*)> still;
    /// The rectangle of its own units it draws inside: x0, y0, x1, y1.
    double area[4] = {};
    cairo_matrix_t matrix{};
    std::function<void(cairo_t*)> draw;
};

class FramePieces {
  public:
    /// Adds a piece drawn under cairo's current matrix that stays inside the rectangle
    /// (x0, y0)-(x1, y1) of that matrix's units, its edges softened by up to a pixel.
    void Add(cairo_t* cr, std::uint64_t id, std::uint64_t look, double x0, double y0, double x1,
             double y1, std::function<void(cairo_t*)> draw);
    /// Gives the last piece added idle motion keyed `motion` that stays inside the rectangle
    /// (x0, y0)-(x1, y1) of cairo's current matrix, which must be the one it was added under.
    void SetMotion(cairo_t* cr, std::uint64_t motion, double x0, double y0, double x1, double y1);
    /// Marks the last piece added as one drawn with clips or layers of its own.
    void SetIntact() { items_.back().intact = true; }
    /// Lets the last piece added, whose look alone has the key `look`, be copied from a kept
    /// picture of it.
    void SetSprite(std::uint64_t look) { items_.back().sprite = look; }
    /// Makes the last piece added a moving one: `still` draws its look at rest, keyed `look`,
    /// which `pose` turns into the look `draw` gives.
    void SetGlide(std::uint64_t look, const cairo_matrix_t& pose,
                  std::function<void(cairo_t*)> still);
    /// Adds a piece that may draw anywhere on the image.
    void AddEverywhere(cairo_t* cr, std::uint64_t id, std::uint64_t look,
                       std::function<void(cairo_t*)> draw);

    /// Sets the image's bounds; pieces' pixels are clipped to them.
    void SetBounds(PixelBox bounds) { bounds_ = bounds; }
    const PixelBox& bounds() const { return bounds_; }
    const std::vector<FramePiece>& items() const { return items_; }
    void Clear() { items_.clear(); }
    /// Makes room for that many pieces at once (a frame holds about as many as the last one).
    void Reserve(std::size_t count) { items_.reserve(count); }

    /// Draws the piece at that place in the list.
    void DrawPiece(cairo_t* cr, std::size_t index) const;
    /// `box` grown to hold whole every piece that must not be cut and reaches into it.
    PixelBox Uncut(PixelBox box) const;

  private:
    PixelBox BoxOf(cairo_t* cr, double x0, double y0, double x1, double y1) const;

    std::vector<FramePiece> items_;
    PixelBox bounds_;
};

/// Whether `after` holds the same pieces as `before`, in the same order, looks and places: all
/// that can differ is idle motion (a door's chevrons, a bar's filling edge).
bool OnlyMotionDiffers(const FramePieces& before, const FramePieces& after);

/// The pixels that differ between a frame drawn from `before` and one drawn from `after`: where
/// a piece came, went or changed its look or place. Everything when the two cannot be paired.
/// Empty when nothing visible changed.
std::vector<PixelBox> ChangedPixels(const FramePieces& before, const FramePieces& after);

}  // namespace slidegate
