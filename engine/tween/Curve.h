// Curve.h: a designer's curve: straight lines through keys (x rising), flat before the first key
// and after the last.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace sg {

struct Curve {
    std::vector<Vec2> keys;

    template <class V>
    void Fields(V& v) {
        v("keys", keys);
    }

    /// The curve's height at `x`; 0 for a curve with no keys.
    float Evaluate(float x) const;
};

}  // namespace sg
