// Canvas.cpp: the scaler's factor, blended in log space so that width and height count alike.
#include "engine/ui/Canvas.h"

#include <cmath>

namespace sg {

float CanvasScaler::ScaleFactor(Vec2 screenPixels) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 ||
        screenPixels.y <= 0)
        return 1;
    const float byWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float byHeight = std::log2(screenPixels.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

}  // namespace sg
