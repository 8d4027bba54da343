// Image.h: a filled rectangle of the interface, possibly rounded, shown in part by its fill amount.
#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/Graphic.h"

namespace sg {

enum class FillMethod { Horizontal, Vertical };

class Image final : public Graphic {
  public:
    /// How much is shown, 0 to 1: from the left (Horizontal) or from the bottom (Vertical).
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Corner radius in the canvas's reference units.
    float cornerRadius = 0;
    /// The picture drawn in the rectangle, by name (an icon of the build's art); empty for a
    /// plain filled rectangle. The picture is tinted by nothing: `color` fills behind it.
    std::string sprite;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
        v("fillAmount", fillAmount);
        v("fillMethod", fillMethod);
        v("cornerRadius", cornerRadius);
        v("sprite", sprite);
    }

    float ClampedFill() const { return std::clamp(fillAmount, 0.f, 1.f); }
};

}  // namespace sg
