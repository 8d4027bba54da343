// Screen.h: the screen (size, safe area) and the launch settings the platform applies.
#pragma once

#include "engine/core/Math.h"

namespace sg {

/// The device family the game runs on; the desktop is neither of the phones.
enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

struct ScreenState {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};  // pixels, origin bottom-left
    bool fullScreen = false;
    int refreshRate = 60;
    int targetFrameRate = -1;  // -1: as fast as the platform goes
    int vSyncCount = 1;
    bool neverSleep = false;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

class Screen {
  public:
    static int width();
    static int height();
    /// Width and height in pixels.
    static Vec2 size();
    static Rect safeArea();
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate);
    static void SetNeverSleep(bool neverSleep);
};

class Application {
  public:
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();
    static RuntimePlatform platform();
};

class QualitySettings {
  public:
    static void SetVSyncCount(int count);
    static int vSyncCount();
};

}  // namespace sg
