// Canvas.cpp: the list of canvases, and the scaler's factor; a blend is taken in log space so that
// width and height count alike.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace sg {
namespace {

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

Canvas::Canvas() {
    Canvases().push_back(this);
}

Canvas::~Canvas() {
    auto& canvases = Canvases();
    canvases.erase(std::find(canvases.begin(), canvases.end(), this));
}

const std::vector<Canvas*>& Canvas::All() {
    return Canvases();
}

float CanvasScaler::ScaleFactor(Vec2 screenPixels) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 ||
        screenPixels.y <= 0)
        return 1;
    const float byWidth = screenPixels.x / referenceResolution.x;
    const float byHeight = screenPixels.y / referenceResolution.y;
    if (screenMatchMode == "Expand") return std::min(byWidth, byHeight);
    if (screenMatchMode == "Shrink") return std::max(byWidth, byHeight);
    const float logWidth = std::log2(byWidth), logHeight = std::log2(byHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorOnScreen() const {
    return ScaleFactor(Screen::size());
}

}  // namespace sg
