// Window.h: the desktop window of the game (SDL2): opening it, its events, and showing frames.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window/InputFeeder.h"
#include "app/window/KeyInput.h"
#include "app/window/Letterbox.h"
#include "app/window/WindowPlacement.h"

struct SDL_Window;
struct SDL_Surface;

namespace slidegate {

class Window {
  public:
    /// Why no window can open here (no display named), or empty.
    static std::string DisplayMissing();
    /// Readies the process's environment for opening the window: to be called once a display
    /// is named and before any other thread starts.
    static void PrepareProcess();
    /// Opens a resizable, high-DPI aware window of that size in window units; nullptr with
    /// the reason in `error` when there is no display to open it on. Connecting to the display
    /// may start another program from a copy of this process, which is only safe while no other
    /// thread runs: `connected` is called once that is done, before the window is made, to
    /// start what may run beside it.
    static std::unique_ptr<Window> Open(int width, int height, std::string& error,
                                        const std::function<void()>& connected = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    struct Events {
        bool quit = false;     // the window was closed
        bool resized = false;  // the drawable size, and so the letterbox, changed
        /// The application went to the background (minimised or lost focus: true) or came
        /// back (false); empty when neither happened.
        std::optional<bool> paused;
        /// The developer's key for a rewarded test advert (R) was released.
        bool devAdvert = false;
    };
    /// Starts listening to game controllers (looking for them takes a while, which the window
    /// spends after its first picture is shown).
    void StartControllers();
    /// Waits until `deadline`, waking once if the display sends something meanwhile (a press, a
    /// key, a resize) to take it in, so that a frame at rest costs one sleep.
    void WaitUntil(std::chrono::steady_clock::time_point deadline);
    /// Handles every pending event; mouse, keys and game controllers go to `feeder` as touches,
    /// swipes and keys.
    Events Poll(InputFeeder& feeder);

    const Letterbox& letterbox() const { return letterbox_; }
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    bool minimised() const { return minimised_; }

    /// A rectangle of the drawable's pixels: [x0, x1) by [y0, y1).
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    /// Shows a picture of the drawable's size (rows of 32-bit 0xXXRRGGBB pixels) that differs
    /// from the last one shown only inside `changed`. Nothing changed: nothing is shown, unless
    /// the window lost its contents (uncovered or resized), when the whole picture is.
    void Present(const unsigned char* pixels, int stride, const std::vector<Area>& changed);
    /// Where the window stands now (its size before full screen, when full screen).
    WindowPlacement Placement() const;
    /// Moves and sizes the window as saved; full screen covers the desktop.
    void Restore(const WindowPlacement& placement);
    /// F11: full screen on the whole desktop, or back to the window.
    void ToggleFullScreen();

    /// The screen saver may run (false while playing keeps the display awake).
    void AllowScreenSaver(bool allowed);

  private:
    Window() = default;
    void UpdateSizes();
    sg::Vec2 ToScreen(int windowX, int windowY) const;
    /// Lets SDL read the game controllers and notice one plugged in or pulled out.
    void AskControllers();
    /// Lets SDL read the display and the system, when they may have something or when its own
    /// timed duties are due.
    void PumpEvents();

    /// Frames between two looks for a newly plugged controller while none is open.
    static constexpr int kLookForControllersEvery = 15;
    /// Frames between two pumps of SDL's events when the display has sent nothing: SDL also
    /// keeps the screen saver away, passes on focus changes it holds back and reads an input
    /// method's messages when pumped.
    static constexpr int kPumpAtLeastEvery = 4;

    SDL_Window* window_ = nullptr;
    /// The display's connection (X11): its events are waited for on it, and SDL is asked to
    /// read them only when it has some. Null on other displays, which are read every frame.
    void* display_ = nullptr;
    int framesSincePumped_ = 0;
    SDL_Surface* surface_ = nullptr;  ///< the window's own pixels, owned by SDL
    bool repaint_ = true;             ///< the window needs the whole picture again
    int drawableWidth_ = 0, drawableHeight_ = 0;
    double pixelRatio_ = 1;
    Letterbox letterbox_;
    KeyInput keys_;
    bool controllersStarted_ = false;
    int framesSinceControllersAsked_ = 0;
    bool minimised_ = false, focused_ = true, backgrounded_ = false;
    bool fullScreen_ = false;
    WindowPlacement windowed_;  ///< the window's place before it went full screen
    std::optional<bool> screenSaver_;
};

}  // namespace slidegate
