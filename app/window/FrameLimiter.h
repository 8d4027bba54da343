// FrameLimiter.h: keeps the window's frames at a set rate by sleeping, not spinning.
#pragma once

#include <chrono>

namespace slidegate {

class FrameLimiter {
  public:
    explicit FrameLimiter(int framesPerSecond);

    void SetRate(int framesPerSecond);
    /// Sleeps until the next frame is due; returns the real seconds since the last frame began.
    /// A frame that ran late does not make the next ones hurry.
    double Wait();
    /// Forgets the time spent away (after a pause), so the next frame is an ordinary one; that
    /// frame, like the first, begins at once.
    void Restart();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_;
    Clock::time_point next_, last_;
};

}  // namespace slidegate
