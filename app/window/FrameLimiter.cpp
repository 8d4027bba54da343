// FrameLimiter.cpp: sleeps out the rest of each frame so the window keeps its frame rate.
#include "app/window/FrameLimiter.h"

#include <cerrno>
#include <ctime>

namespace slidegate {
namespace {

/// One sleep to a deadline on the monotonic clock, which the steady clock reads: no clock is
/// read again to turn it into a length of time, and a sleep cut short by a signal goes on.
void SleepUntil(std::chrono::steady_clock::time_point deadline) {
    const auto since = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec at{};
    at.tv_sec = static_cast<time_t>(seconds.count());
    at.tv_nsec = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

}  // namespace

FrameLimiter::FrameLimiter(int framesPerSecond) {
    SetRate(framesPerSecond);
    Restart();
}

void FrameLimiter::SetRate(int framesPerSecond) {
    if (framesPerSecond <= 0) framesPerSecond = 60;
    period_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
}

void FrameLimiter::Restart() {
    // The next frame is due now, not a frame from now: the window's first picture (and the
    // first after a pause) is not held back by a frame's sleep.
    const Clock::time_point now = Clock::now();
    last_ = now - period_;
    next_ = now - period_;
}

double FrameLimiter::Wait(const std::function<void(Clock::time_point)>& waitUntil) {
    next_ += period_;
    const Clock::time_point now = Clock::now();
    if (next_ < now - period_) next_ = now;  // too far behind: start the beat again from here
    if (waitUntil)
        waitUntil(next_);
    else
        SleepUntil(next_);
    const Clock::time_point begun = Clock::now();
    const double seconds = std::chrono::duration<double>(begun - last_).count();
    last_ = begun;
    return seconds;
}

}  // namespace slidegate
