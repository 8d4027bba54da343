// Clock.h: the device's wall clock: real in the window, virtual in headless runs.
#pragma once

#include <cstdint>

namespace sg {

class WallClock {
  public:
    /// A real clock reads the system time; a virtual one starts at `startUnix`
    /// and moves only with the frames and with Jump.
    static WallClock Real();
    static WallClock Virtual(double startUnix);

    bool IsVirtual() const { return virtual_; }
    /// Seconds since 1970-01-01 00:00:00 UTC, with fractions.
    double UnixNow() const;
    /// Whole seconds since the epoch, truncated toward zero.
    std::int64_t UnixSeconds() const;

    /// Virtual clocks only: real time passing (frames) and jumps of the device clock.
    void Advance(double seconds);
    void Jump(double seconds);

  private:
    bool virtual_ = false;
    double virtualNow_ = 0;
};

/// The running engine's wall clock.
class Clock {
  public:
    static double UnixNow();
    static std::int64_t UnixSeconds();
    static bool IsVirtual();
};

}  // namespace sg
