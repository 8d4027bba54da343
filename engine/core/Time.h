// Time.h: game time (scaled), real time, the fixed physics step and the frame counter.
#pragma once

#include <cstdint>

namespace sg {

struct TimeState {
    double time = 0;               // game seconds since start, scaled
    double unscaledTime = 0;       // seconds since start, not scaled
    double deltaTime = 0;          // game seconds of this frame (the fixed step inside FixedUpdate)
    double unscaledDeltaTime = 0;  // real seconds of this frame
    double timeScale = 1;
    double fixedDeltaTime = 0.01;  // game seconds per physics step
    double fixedTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Read-only view of the running engine's clock, as game code sees it.
class Time {
  public:
    static double time();
    static double unscaledTime();
    static double deltaTime();
    static double unscaledDeltaTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static double timeScale();
    static void SetTimeScale(double scale);
    static double fixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static std::int64_t frameCount();
};

}  // namespace sg
