// Draw.h: small drawing helpers over cairo that every piece of art uses: colours, rounded
// shapes, a node's frame, saved states and text in the game's font.
#pragma once

#include <cairo.h>

#include <string_view>

#include "app/render/DrawList.h"
#include "app/render/Palette.h"
#include "engine/ui/Color.h"

namespace slidegate {

/// Saves cairo's state and restores it when it goes out of scope.
class Saved {
  public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

  private:
    cairo_t* cr_;
};

void SetColor(cairo_t* cr, sg::Color color);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Circle(cairo_t* cr, double x, double y, double radius);

/// Appends a frame's matrix to cairo's.
void Transform(cairo_t* cr, const DrawList::Matrix& m);

/// A vertical gradient from `top` (at y0) to `bottom` (at y1), as the current source.
void VerticalGradient(cairo_t* cr, double y0, double y1, sg::Color top, sg::Color bottom);

/// Draws one line of text in DejaVu Sans with its middle at height `y` (y grows downwards
/// here, as in pixels). Returns the width drawn.
double DrawText(cairo_t* cr, std::string_view text, double x, double y, double size, bool bold,
                TextAnchor anchor);

}  // namespace slidegate
