// RedrawPacer.h: decides, frame by frame, whether the window's picture is looked at again: every
// frame while it changes or input arrives, and only at the idle rate while nothing moves.
#pragma once

#include <cstdint>

#include "engine/core/Input.h"

namespace slidegate {

class RedrawPacer {
  public:
    /// `idleRate`: how many times a second idle motion (doors' chevrons, blinks) moves on.
    explicit RedrawPacer(int idleRate) : idleRate_(idleRate > 0 ? idleRate : 1) {}

    /// Whether this frame's picture must be brought up to date, at `now` seconds on the clock
    /// that paces idle motion, after `input` and with `windowChanged` when the window was
    /// resized, paused or resumed.
    bool Due(double now, const sg::InputFrame& input, bool windowChanged);
    /// What bringing it up to date found: whether anything visible had changed that must be
    /// followed frame by frame (idle motion alone waits for its next step).
    void Drawn(bool changed) { changing_ = changed; }
    /// Whether the frame found due is looked at only to follow the last one's change: idle
    /// motion alone then waits for its next step, neither drawn nor shown.
    bool Following() const { return following_; }

  private:
    int idleRate_;
    std::int64_t step_ = -1;  ///< the idle motion's step at the last look
    bool changing_ = true;    ///< the last look found a change: look again next frame
    bool following_ = false;  ///< this frame is due for that alone
};

}  // namespace slidegate
