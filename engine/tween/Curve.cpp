// Curve.cpp
#include "engine/tween/Curve.h"

namespace sg {

// Scans the keys in order for the first one right of x and interpolates from its predecessor.
float Curve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    if (x <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Vec2 a = keys[i - 1];
        const Vec2 b = keys[i];
        // Keys (0, 0) and (2, 10) at x = 0.5 give 10 * 0.5 / 2 = 2.5.
        if (x < b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

}  // namespace sg
