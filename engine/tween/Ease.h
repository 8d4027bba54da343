// Ease.h: easing curves that shape a tween's progress between its start and end.
#pragma once

namespace sg {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InOutSine,
    OutSine,
    InSine,
};

/// The eased progress at `t` (0..1, clamped): exactly 0 at 0 and exactly 1 at 1; OutBack
/// overshoots 1 on the way.
float Evaluate(Ease ease, float t);

}  // namespace sg
