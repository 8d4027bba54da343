// Canvas.h: the root of an interface tree and the scaler that sets its reference resolution.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sg {

class Canvas : public Component {
  public:
    int sortingOrder = 0;
};

/// Scales the interface so that `referenceResolution` fits the screen.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
};

}  // namespace sg
