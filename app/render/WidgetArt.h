// WidgetArt.h: the pieces of interface art: text set with Pango in a font chosen by name, and
// icons drawn from the SVG files under assets/Icons/.
#pragma once

#include <cairo.h>

#include <string>

#include "app/render/TextStyle.h"
#include "engine/core/Math.h"

namespace slidegate {

/// Starts reading the system's fonts (on a thread of Pango's), so that the first text drawn
/// waits for them as little as possible; a window calls it once it is open, before the game boots.
void StartLoadingFonts();
/// Draws `text` wrapped to the rectangle `r` (pixels, y down), centred vertically, at
/// `scale` pixels per reference unit.
void DrawWrappedText(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale);
/// The height in pixels that `text` wraps to in a rectangle of `r`'s width.
int WrappedTextHeight(cairo_t* cr, const TextStyle& text, sg::Rect r, double scale);

/// Draws the icon of that name fitted inside `r`, keeping its proportions. Returns false when
/// the build has no such icon.
bool DrawIcon(cairo_t* cr, const std::string& name, sg::Rect r);

}  // namespace slidegate
