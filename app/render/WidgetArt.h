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
