// Screen.cpp: the static view of the screen and launch settings.
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace sg {

// Gives static access to the running engine's one ScreenState, which Screen, Application and
// QualitySettings all read and write. The setters here only store values, so an engine must be
// current before any of these calls.
static ScreenState& S() {
    return Engine::Current().screen();
}

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
Vec2 Screen::size() {
    return {static_cast<float>(S().width), static_cast<float>(S().height)};
}
Rect Screen::safeArea() {
    return S().safeArea;
}
void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    ScreenState& s = S();
    // A size that is not positive or not new leaves size and safe area alone, while the other two
    // settings still apply. Going from 1080x1920 to 720x1280 resets the safe area to the full
    // 720x1280.
    if (width > 0 && height > 0 && (width != s.width || height != s.height)) {
        s.width = width;
        s.height = height;
        s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    s.fullScreen = fullScreen;
    s.refreshRate = refreshRate;
}
void Screen::SetNeverSleep(bool neverSleep) {
    S().neverSleep = neverSleep;
}

void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int Application::targetFrameRate() {
    return S().targetFrameRate;
}
RuntimePlatform Application::platform() {
    return S().platform;
}

void QualitySettings::SetVSyncCount(int count) {
    S().vSyncCount = count;
}
int QualitySettings::vSyncCount() {
    return S().vSyncCount;
}

}  // namespace sg
