// RedrawPacer.cpp: a picture that changed, or any touch, key or typing, has the next frame
// looked at; otherwise the next step of idle motion does.
#include "app/window/RedrawPacer.h"

#include <cmath>

namespace slidegate {

bool RedrawPacer::Due(double now, const sg::InputFrame& input, bool windowChanged) {
    const auto step = static_cast<std::int64_t>(std::floor(now * idleRate_));
    const bool stirred = !input.touches.empty() || input.pointerDown ||
                         !input.keysReleased.empty() || !input.typedText.empty();
    const bool moved = stirred || windowChanged || step != step_;
    const bool due = changing_ || moved;
    following_ = due && !moved;
    step_ = step;
    return due;
}

}  // namespace slidegate
