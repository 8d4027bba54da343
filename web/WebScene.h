// WebScene.h: the running game's frame painted on the page's canvas: the board's pieces as
// coloured tiles, the interface's cards, texts and icons, and the overlays.
#pragma once

#include "app/render/DrawList.h"
#include "engine/core/Math.h"

namespace slidegate {

/// The running engine's frame over a canvas of `screen` pixels, added to `list`.
void PaintFrame(DrawList& list, sg::Vec2 screen);

}  // namespace slidegate
