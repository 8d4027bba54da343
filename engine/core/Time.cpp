// Time.cpp: the static view of the running engine's time.
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace sg {

// Reads and adjusts the current engine's TimeState, so game code needs no engine reference. The
// setters keep the time scale from going negative and the fixed step above zero.
static TimeState& T() {
    return Engine::Current().time();
}

double Time::time() {
    // Inside a fixed step, game code sees the physics clock instead of the frame's.
    return T().inFixedStep ? T().fixedTime : T().time;
}
double Time::unscaledTime() {
    return T().unscaledTime;
}
double Time::deltaTime() {
    return T().deltaTime;
}
double Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
double Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(double scale) {
    T().timeScale = scale < 0 ? 0 : scale;
}
double Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(double seconds) {
    // Zero or negative steps are ignored and the previous step stays.
    if (seconds > 0) T().fixedDeltaTime = seconds;
}
std::int64_t Time::frameCount() {
    return T().frameCount;
}

}  // namespace sg
