// WidgetArt.h: the pieces of interface art: text set with Pango in a font chosen by name, and
// icons drawn from the SVG files under assets/Icons/.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "app/render/TextStyle.h"
#include "engine/core/Math.h"

namespace slidegate {

/// Starts reading the system's fonts (on a thread of Pango's), so that the first text drawn
/// waits for them as little as possible; a window calls it once it is open, before the game boots.
void StartLoadingFonts();
/// A text as a frame measures and draws it: wrapped to `width` pixels at `scale` pixels per
/// reference unit.
struct TextToMeasure {
    TextStyle text;
    float width = 0;
    double scale = 1;
};
/// Lays out `texts` on a thread of its own, so that the fonts at their sizes and the glyphs they
/// need are loaded before the frame that shows them; the first text drawn or measured waits for
/// it (and for any measuring started before, which this one follows). Called with the texts of
/// the first frame before its board is drawn.
void StartMeasuring(std::vector<TextToMeasure> texts);
/// Starts loading the icons' reader (librsvg) on a thread, so that the first icon drawn waits
/// for it as little as possible; a window calls it before it opens.
void StartLoadingIconReader();
/// Draws `text` wrapped to the rectangle `r` (pixels, y down), centred vertically, at
/// `scale` pixels per reference unit.
void DrawWrappedText(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale);
/// The height in pixels that `text` wraps to in a rectangle of `r`'s width.
int WrappedTextHeight(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale);

/// Draws the icon of that name fitted inside `r`, keeping its proportions. Returns false when
/// the build has no such icon.
bool DrawIcon(cairo_t* cr, const std::string& name, sg::Rect r);

}  // namespace slidegate
