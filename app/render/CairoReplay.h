// CairoReplay.h: the cairo back end of a draw list, for the window and screenshots.
#pragma once

#include <cairo.h>

#include "app/render/DrawList.h"

namespace slidegate {

/// Paints `list` on `cr` in its current frame (pixels, y down); cairo's state is as before.
void Replay(cairo_t* cr, const DrawList& list);

}  // namespace slidegate
