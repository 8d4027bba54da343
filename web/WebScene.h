// WebScene.h: the running game's frame painted on the page's canvas: the board's pieces as
// coloured tiles and the interface's cards and texts.
#pragma once

#include "engine/core/Math.h"
#include "web/CanvasPainter.h"

namespace slidegate {

/// Paints the running engine's frame over a canvas of `screen` pixels.
void PaintFrame(CanvasPainter& painter, sg::Vec2 screen);

}  // namespace slidegate
