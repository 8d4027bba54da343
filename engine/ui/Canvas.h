// Canvas.h: the root of an interface tree and the scaler that sets its reference resolution.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sg {

/// An interface tree drawn over the world, covering the whole screen. Canvases with a higher
/// sortingOrder are drawn later (on top).
class Canvas final : public Component {
  public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder);
    }

    /// Every canvas in existence, in no particular order, so that the interface's trees are
    /// found without walking the whole scene.
    static const std::vector<Canvas*>& All();
};

/// Scales the interface to the screen from its `referenceResolution`. In "MatchWidthOrHeight"
/// mode `matchWidthOrHeight` 0 matches the width, 1 the height, values between blend the two;
/// "Expand" keeps the whole reference resolution on screen (the smaller factor), so a layout
/// made for one shape never runs off a taller or a wider screen; "Shrink" fills the screen with
/// it (the larger factor).
class CanvasScaler final : public Component {
  public:
    Vec2 referenceResolution{1080, 1920};
    std::string screenMatchMode = "MatchWidthOrHeight";
    float matchWidthOrHeight = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }

    /// Screen pixels per reference unit for a screen of that size.
    float ScaleFactor(Vec2 screenPixels) const;
    /// The same for the screen the game runs on now.
    float ScaleFactorOnScreen() const;
};

}  // namespace sg
