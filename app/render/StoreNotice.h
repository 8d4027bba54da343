// StoreNotice.h: the small notice on screen while progress is not being saved.
#pragma once

#include "app/render/DrawList.h"
#include "engine/core/Math.h"

namespace slidegate {

/// Draws the store's problem line, if any, in a pill low on a screen of that size.
void DrawStoreNotice(DrawList& list, sg::Vec2 screen);

}  // namespace slidegate
