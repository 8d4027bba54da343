// Clock.cpp: real and virtual wall clocks.
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"

namespace sg {

// Serves wall time from the system clock or from a stored number, chosen once by the factory used.
// The static Clock calls forward to the current engine's WallClock, so they need a running engine.
WallClock WallClock::Real() {
    return WallClock{};
}

WallClock WallClock::Virtual(double startUnix) {
    WallClock clock;
    clock.virtual_ = true;
    clock.virtualNow_ = startUnix;
    return clock;
}

double WallClock::UnixNow() const {
    if (virtual_) return virtualNow_;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

std::int64_t WallClock::UnixSeconds() const {
    // Drops the fraction on either side of zero: 1.9 gives 1 and -1.9 gives -1.
    return static_cast<std::int64_t>(std::trunc(UnixNow()));
}

void WallClock::Advance(double seconds) {
    // A real clock ignores this, so callers need not check the kind.
    if (virtual_) virtualNow_ += seconds;
}

void WallClock::Jump(double seconds) {
    if (virtual_) virtualNow_ += seconds;
}

double Clock::UnixNow() {
    return Engine::Current().clock().UnixNow();
}
std::int64_t Clock::UnixSeconds() {
    return Engine::Current().clock().UnixSeconds();
}
bool Clock::IsVirtual() {
    return Engine::Current().clock().IsVirtual();
}

}  // namespace sg
