// CanvasReplay.h: the browser's back end of a draw list: the page's canvas paints it.
#pragma once

#include "app/render/DrawList.h"

namespace slidegate {

/// Paints `list` on the page's canvas, in its pixels.
void PaintOnCanvas(const DrawList& list);

}  // namespace slidegate
