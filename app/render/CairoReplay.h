// CairoReplay.h: the cairo back end of a draw list, for the window and screenshots.
#pragma once

#include <cairo.h>

#include <functional>

#include "app/render/DrawList.h"

namespace slidegate {

/// Paints `list` on `cr` in its current frame (pixels, y down); cairo's state is as before.
void Replay(cairo_t* cr, const DrawList& list);

/// A cairo drawing that writes a piece's commands with `write` (if any) and replays them, so the
/// commands are written only when the piece is drawn again.
std::function<void(cairo_t*)> ReplayOf(std::function<void(DrawList&)> write);

}  // namespace slidegate
