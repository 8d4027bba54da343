// Graphic.h: what an interface widget that draws something shares: its colour, and whether
// pointer presses stop at it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace sg {

class Graphic : public Component {
  public:
    Color color;
    /// Presses on this widget's rectangle hit it (and the button it belongs to) rather than
    /// what lies underneath.
    bool raycastTarget = true;
};

}  // namespace sg
