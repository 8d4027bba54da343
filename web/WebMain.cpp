// WebMain.cpp: the game in a browser page: one engine frame per animation frame, the page's
// touches, mouse and keys as the game's input, its visibility as the application's pause.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "app/render/AdPlacement.h"
#include "app/session/GameSession.h"
#include "app/window/InputFeeder.h"
#include "engine/audio/AudioBackend.h"
#include "game/scenes/GameSetup.h"
#include "web/CanvasReplay.h"
#include "web/PageProbe.h"
#include "web/WebAudio.h"
#include "web/WebScene.h"

extern "C" {
void sg_page_size(void* out);
}

namespace slidegate {
namespace {

constexpr const char* kCanvas = "#canvas";

struct PageSize {
    int width = 0, height = 0;
    double ratio = 1;  // device pixels per page pixel
};

PageSize ReadPageSize() {
    PageSize size;
    sg_page_size(&size);
    return size;
}

/// The device's safe area (notches, rounded corners, the home bar), in screen pixels with
/// the origin bottom left, from the page's safe-area insets.
sg::Rect SafeArea(const PageSize& size) {
    const double ratio = size.ratio;
    const double top = EM_ASM_DOUBLE({ return Module.sgInset('top'); }) * ratio;
    const double bottom = EM_ASM_DOUBLE({ return Module.sgInset('bottom'); }) * ratio;
    const double left = EM_ASM_DOUBLE({ return Module.sgInset('left'); }) * ratio;
    const double right = EM_ASM_DOUBLE({ return Module.sgInset('right'); }) * ratio;
    return {static_cast<float>(left), static_cast<float>(bottom),
            static_cast<float>(size.width - left - right),
            static_cast<float>(size.height - top - bottom)};
}

class WebGame {
  public:
    explicit WebGame(const SessionOptions& options) : session_(options) {
        sg::Audio::SetBackend(&audio_);
        Resize(ReadPageSize());
        session_.engine().LoadSceneNow(GameScenes::Start);
        last_ = emscripten_get_now();
    }

    void Frame() {
        const PageSize size = ReadPageSize();
        if (size.width != size_.width || size.height != size_.height) Resize(size);
        const double now = emscripten_get_now();
        const double seconds = std::min((now - last_) / 1000.0, 0.1);
        last_ = now;
        if (paused_) return;
        sg::Engine& engine = session_.engine();
        // A full-screen advert takes the input while it shows; a press on the collapsible banner
        // opens or folds it.
        const sg::Vec2 screen{static_cast<float>(size_.width), static_cast<float>(size_.height)};
        engine.input().QueueFrame(ThroughBanners(
            ThroughAdvert(feeder_.NextFrame(), screen, closingAdvert_), screen, onBanner_));
        engine.Frame(seconds);
        list_.Clear();
        scene_.Paint(list_, screen, engine.time().unscaledTime);
        PaintOnCanvas(list_);
        // What a frame costs here, for the page's own performance readings.
        const double cost = emscripten_get_now() - now;
        EM_ASM({ Module.sgFrame($0); }, cost);
    }

    void SetPaused(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        session_.engine().SendApplicationPause(paused);  // saves on the way out
        last_ = emscripten_get_now();
    }

    /// Page pixels (y down, from the canvas's corner) to screen pixels (y up).
    sg::Vec2 ToScreen(double x, double y) const {
        return {static_cast<float>(x * size_.ratio),
                static_cast<float>(size_.height - y * size_.ratio)};
    }

    InputFeeder& feeder() { return feeder_; }
    const PageSize& size() const { return size_; }
    /// The finger that acts as the game's touch 0, or -1 while none is down.
    int finger = -1;

  private:
    void Resize(const PageSize& size) {
        size_ = size;
        sg::ScreenState& screen = session_.engine().screen();
        screen.width = size.width;
        screen.height = size.height;
        screen.safeArea = SafeArea(size);
        SetProbeScale(1 / size.ratio, size.height);
    }

    WebAudio audio_;
    GameSession session_;
    InputFeeder feeder_;
    DrawList list_;
    WebScene scene_;
    PageSize size_;
    bool onBanner_ = false;       // a press on the collapsible banner is held
    bool closingAdvert_ = false;  // the press that closed an advert is held
    double last_ = 0;
    bool paused_ = false;
};

WebGame* gGame = nullptr;

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    WebGame& game = *gGame;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        const sg::Vec2 at = game.ToScreen(t.clientX, t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && game.finger < 0) {
            game.finger = static_cast<int>(t.identifier);
            game.feeder().PointerDown(at);
        } else if (static_cast<int>(t.identifier) == game.finger) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                game.feeder().PointerMoved(at);
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                game.feeder().PointerUp(at);
                game.finger = -1;
            }
        }
    }
    EM_ASM({ Module.sgUnlockAudio(); });
    return EM_TRUE;  // no mouse events made up from the touch, no scrolling or zoom
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    WebGame& game = *gGame;
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    const sg::Vec2 at = game.ToScreen(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        game.feeder().PointerDown(at);
        EM_ASM({ Module.sgUnlockAudio(); });
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        game.feeder().PointerMoved(at);
    } else {
        game.feeder().PointerUp(at);
    }
    return EM_TRUE;
}

/// The arrow keys (and WASD) swipe from the screen's middle, as in the window.
sg::Vec2 SwipeOf(const std::string& key) {
    if (key == "ArrowLeft" || key == "a") return {-1, 0};
    if (key == "ArrowRight" || key == "d") return {1, 0};
    if (key == "ArrowUp" || key == "w") return {0, 1};
    if (key == "ArrowDown" || key == "s") return {0, -1};
    return {};
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    WebGame& game = *gGame;
    const std::string key = event->key;
    EM_ASM({ Module.sgUnlockAudio(); });
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        if (key == "Backspace")
            game.feeder().Typed("\b");
        else if (key.size() == 1 || static_cast<unsigned char>(key[0]) >= 0x80)
            game.feeder().Typed(key);
        return key == "Backspace" || key == " " || SwipeOf(key) != sg::Vec2{};
    }
    if (const sg::Vec2 d = SwipeOf(key); d != sg::Vec2{})
        game.feeder().Swipe(d, {game.size().width / 2.f, game.size().height / 2.f});
    if (key == "Escape") game.feeder().KeyReleased(sg::KeyCode::Escape);
    if (key == " ") game.feeder().KeyReleased(sg::KeyCode::Space);
    if (key == "p") game.feeder().KeyReleased(sg::KeyCode::P);
    if (key == "ArrowLeft") game.feeder().KeyReleased(sg::KeyCode::Left);
    if (key == "ArrowRight") game.feeder().KeyReleased(sg::KeyCode::Right);
    if (key == "ArrowUp") game.feeder().KeyReleased(sg::KeyCode::Up);
    if (key == "ArrowDown") game.feeder().KeyReleased(sg::KeyCode::Down);
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    gGame->SetPaused(event->hidden);
    return EM_FALSE;
}

/// Leaving or reloading the page saves, as a phone app going to the background does.
const char* OnUnload(int, const void*, void*) {
    gGame->SetPaused(true);
    return nullptr;
}

void RunFrame() {
    gGame->Frame();
}

}  // namespace
}  // namespace slidegate

int main() {
    using namespace slidegate;
    SessionOptions options;
    options.dataDir = "/data";
    options.assets = "/assets";
    options.virtualClock = false;
    options.remoteConfigUrl = "RemoteServer.json";  // from the page's own server
    // The adverts come from the simulated network with the shipped profile, as in the window.
    options.adNetworkProfile = "/assets/Config/AdNetwork.json";
    try {
        gGame = new WebGame(options);  // lives as long as the page
    } catch (const std::exception& e) {
        std::fprintf(stderr, "slidegate: %s\n", e.what());
        EM_ASM({ Module.sgFailed(UTF8ToString($0)); }, e.what());
        return 1;
    }
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_beforeunload_callback(nullptr, OnUnload);
    emscripten_set_main_loop(RunFrame, 0, false);
    return 0;
}
