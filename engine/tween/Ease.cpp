// Ease.cpp: the standard easing formulas.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace sg {

// Turns linear progress into eased progress with one closed formula per curve and no state; the
// quadratic and cubic Out curves mirror their In forms through u = 1 - t.
float Evaluate(Ease ease, float t) {
    // The ends are exact whatever rounding the formulas do in between.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = std::numbers::pi_v<float>;
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
            return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::OutBack: {
            constexpr float overshoot = 1.70158f;
            // At t = 0.5 this is 1 - 2.70158 * 0.125 + 1.70158 * 0.25, about 1.088: already past
            // the end.
            return 1 - (overshoot + 1) * u * u * u + overshoot * u * u;
        }
        case Ease::InOutSine:
            return (1 - std::cos(pi * t)) / 2;
        case Ease::OutSine:
            return std::sin(pi * t / 2);
        case Ease::InSine:
            return 1 - std::cos(pi * t / 2);
    }
    return t;
}

}  // namespace sg
