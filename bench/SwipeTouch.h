// SwipeTouch.h: the touches of the benchmarks' swipes, right and left by turns from the screen's
// centre, one phase a frame.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Input.h"

namespace slidegate::bench {

/// The frame's input for `phase` (0 the touch, 1 the move, 2 the lift) of a swipe from
/// `centre` that reaches `reach` pixels to the right, or to the left when `right` is false.
inline sg::InputFrame SwipeTouch(int phase, bool right, sg::Vec2 centre, float reach) {
    constexpr std::array kPhases = {sg::TouchPhase::Began, sg::TouchPhase::Moved,
                                    sg::TouchPhase::Ended};
    const float x = phase == 0 ? centre.x : centre.x + (right ? reach : -reach);
    sg::InputFrame swipe;
    swipe.touches.push_back({0, kPhases[static_cast<std::size_t>(phase)], {x, centre.y}});
    return swipe;
}

}  // namespace slidegate::bench
