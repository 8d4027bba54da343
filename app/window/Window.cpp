// Window.cpp: the SDL2 window: opened, its events turned into input, each frame shown.
#include "app/window/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "app/window/DisplayNamed.h"

namespace slidegate {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
Display* X11Display(void* display) {
    return static_cast<Display*>(display);
}
#endif

/// Whether the display has events that libX11 has already read in (with a reply it waited for,
/// as when a picture is shown), which no wait on its connection would see.
bool EventsReadIn(void* display) {
#if defined(SDL_VIDEO_DRIVER_X11)
    return display && QLength(X11Display(display)) > 0;
#else
    (void)display;
    return false;
#endif
}

/// The display connection's file, or -1.
int ConnectionOf(void* display) {
#if defined(SDL_VIDEO_DRIVER_X11)
    return display ? ConnectionNumber(X11Display(display)) : -1;
#else
    (void)display;
    return -1;
#endif
}

}  // namespace

std::string Window::DisplayMissing() {
    // With no desktop to show on, SDL could fall back to taking over the console; say so instead.
    if (!DisplayNamed()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return {};
}

void Window::PrepareProcess() {
    // libX11 reads the keyboard's compose table (thousands of lines in a UTF-8 locale, compiled
    // anew at every start when run as root or with no cache) when the window opens its input
    // method. The game takes no composed characters (its one text field, a developer's, takes
    // digits), so unless the player named a compose file, libX11 is given an empty one. It is
    // set once, before any other thread can read the environment, and left set: the game starts
    // no other programs that could inherit it.
    if (!std::getenv("XCOMPOSEFILE")) setenv("XCOMPOSEFILE", "/dev/null", 1);
}

std::unique_ptr<Window> Window::Open(int width, int height, std::string& error,
                                     const std::function<void()>& connected) {
    error = DisplayMissing();
    if (!error.empty()) return nullptr;
    // The window's pixels go straight to the display (shared memory on X11), not through GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    if (connected) connected();
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow("Slidegate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_ || !SDL_GetWindowSurface(w->window_)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 180, 320);
    w->UpdateSizes();
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w->window_, &info) && info.subsystem == SDL_SYSWM_X11)
        w->display_ = info.info.x11.display;
#endif
    return w;
}

void Window::StartControllers() {
    // Game controllers are welcome but not needed: without them the keyboard still plays.
    // Those already plugged in are announced as if just plugged in. SDL would ask the devices
    // at every pump of the events; Poll asks them itself, at every frame only while one is open.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) controllersStarted_ = true;
}

void Window::AskControllers() {
    if (!controllersStarted_) return;
    // With none open, a controller just plugged in is looked for a few times a second.
    if (keys_.Controllers() == 0 && ++framesSinceControllersAsked_ < kLookForControllersEvery)
        return;
    framesSinceControllersAsked_ = 0;
    SDL_JoystickUpdate();
}

Window::~Window() {
    keys_.CloseControllers();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::UpdateSizes() {
    int w = 0, h = 0, units = 0, unitsHigh = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    SDL_GetWindowSize(window_, &units, &unitsHigh);
    drawableWidth_ = w;
    drawableHeight_ = h;
    pixelRatio_ = units > 0 ? static_cast<double>(w) / units : 1;
    letterbox_ = Letterbox::Fit(w, h);
    surface_ = nullptr;  // the window's pixels are made anew at the new size
}

sg::Vec2 Window::ToScreen(int windowX, int windowY) const {
    return letterbox_.ToScreen(windowX, windowY, pixelRatio_);
}

void Window::PumpEvents() {
    framesSincePumped_ = 0;
    SDL_PumpEvents();
}

void Window::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    // One wait on the display's connection to the deadline. What the display sends meanwhile is
    // read in at once, for the frame's poll to take, and the rest of the frame is slept out
    // without watching it again: a stream of motion is read in a frame at a time.
    if (EventsReadIn(display_)) PumpEvents();
    pollfd connection{ConnectionOf(display_), POLLIN, 0};
    bool watching = connection.fd >= 0;
    for (;;) {
        const Clock::duration left = std::max(deadline - Clock::now(), Clock::duration::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const auto nanoseconds =
            std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
        const timespec wait{static_cast<time_t>(seconds.count()),
                            static_cast<long>(nanoseconds.count())};
        const int ready = ppoll(&connection, watching ? 1 : 0, &wait, nullptr);
        if (ready == 0) return;  // the deadline
        if (ready > 0 || errno == EINTR)
            PumpEvents();  // a signal too: SDL turns an interrupt into the window's closing
        watching = false;
        if (left == Clock::duration::zero()) return;
    }
}

Window::Events Window::Poll(InputFeeder& feeder) {
    Events events;
    SDL_Event e;
    // The display and the system are asked at most once a frame: each poll that finds the queue
    // empty would ask them all again. Where the display's connection is known, they are asked
    // only when it sent something, and a few times a second for SDL's own timed duties. The
    // controllers are asked first, as SDL's pump would.
    AskControllers();
    if (!display_ || EventsReadIn(display_) || ++framesSincePumped_ >= kPumpAtLeastEvery)
        PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        keys_.Handle(e, feeder, {letterbox_.width / 2.f, letterbox_.height / 2.f});
        switch (e.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    feeder.PointerDown(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                feeder.PointerMoved(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    feeder.PointerUp(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_TEXTINPUT:
                feeder.Typed(e.text.text);
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) feeder.Typed("\b");
                if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) ToggleFullScreen();
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_r) events.devAdvert = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateSizes();
                        events.resized = true;
                        repaint_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        repaint_ = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    const bool background = minimised_ || !focused_;
    if (background != backgrounded_) {
        backgrounded_ = background;
        events.paused = background;
    }
    return events;
}

void Window::Present(const unsigned char* pixels, int stride, const std::vector<Area>& changed) {
    if (!pixels) return;
    if (!surface_) {
        // The window's own pixels (a shared image on X11) keep the picture from one present to
        // the next, so only the changed parts are copied in and sent to the display.
        surface_ = SDL_GetWindowSurface(window_);
        repaint_ = true;
        if (!surface_) return;
    }
    // A picture of another size than the window's pixels waits for the resize, which is on its
    // way through the events.
    if (surface_->w != drawableWidth_ || surface_->h != drawableHeight_) return;
    if (!repaint_ && changed.empty()) return;
    const std::vector<Area> whole{{0, 0, drawableWidth_, drawableHeight_}};
    std::vector<SDL_Rect> rects;
    for (const Area& a : repaint_ ? whole : changed) {
        const SDL_Rect r{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
        unsigned char* to = static_cast<unsigned char*>(surface_->pixels) + r.y * surface_->pitch +
                            r.x * surface_->format->BytesPerPixel;
        // Copied row by row when the window's pixels are laid out as the picture's, converted
        // otherwise.
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, pixels + r.y * stride + r.x * 4, stride,
                          surface_->format->format, to, surface_->pitch);
        rects.push_back(r);
    }
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
        surface_ = nullptr;  // lost with the window's size: made again, and filled, next time
        return;
    }
    repaint_ = false;
}

WindowPlacement Window::Placement() const {
    if (fullScreen_) return windowed_;
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

void Window::Restore(const WindowPlacement& placement) {
    SDL_SetWindowSize(window_, placement.width, placement.height);
    SDL_SetWindowPosition(window_, placement.x, placement.y);
    if (placement.fullScreen != fullScreen_) ToggleFullScreen();
    UpdateSizes();
}

void Window::ToggleFullScreen() {
    if (!fullScreen_) windowed_ = Placement();
    if (SDL_SetWindowFullscreen(window_, fullScreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return;
    fullScreen_ = !fullScreen_;
    windowed_.fullScreen = fullScreen_;
    UpdateSizes();
}

void Window::AllowScreenSaver(bool allowed) {
    if (screenSaver_ == allowed) return;
    screenSaver_ = allowed;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace slidegate
