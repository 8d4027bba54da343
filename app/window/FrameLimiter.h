// FrameLimiter.h: keeps the window's frames at a set rate by sleeping, not spinning.
#pragma once

#include <chrono>
#include <functional>

namespace slidegate {

class FrameLimiter {
  public:
    explicit FrameLimiter(int framesPerSecond);

    void SetRate(int framesPerSecond);
    using Clock = std::chrono::steady_clock;
    /// Waits until the next frame is due: with `waitUntil`, which must not return before the
    /// moment it is given (the window waits on its display, to take input meanwhile), otherwise
    /// by sleeping. Returns the real seconds since the last frame began. A frame that ran late
    /// does not make the next ones hurry.
    double Wait(const std::function<void(Clock::time_point)>& waitUntil = {});
    /// Forgets the time spent away (after a pause), so the next frame is an ordinary one; that
    /// frame, like the first, begins at once.
    void Restart();

  private:
    Clock::duration period_;
    Clock::time_point next_, last_;
};

}  // namespace slidegate
