// PlayCommand.cpp: the window's frame loop: events, one engine frame on the real clock, drawing,
// then sleep until the next frame is due.
#include "app/frontend/PlayCommand.h"

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/audio/SdlMixerBackend.h"
#include "app/frontend/FirstTexts.h"
#include "app/render/AdOverlay.h"
#include "app/render/AdPlacement.h"
#include "app/render/BannerOverlay.h"
#include "app/render/FrameSurface.h"
#include "app/render/InterfaceRenderer.h"
#include "app/render/WidgetArt.h"
#include "app/session/GameSession.h"
#include "app/session/InstallLayout.h"
#include "app/window/FrameLimiter.h"
#include "app/window/RedrawPacer.h"
#include "app/window/Window.h"
#include "app/window/WindowPlacement.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/KeyFocus.h"
#include "game/ads/SDKBridge.h"
#include "game/board/LevelFile.h"
#include "game/scenes/GameSetup.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

constexpr int kFrameRate = 60;
/// Doors' chevrons and blinks move this often a second: smooth to the eye (a chevron moves under
/// a pixel a step), a whole number of steps round a door's loop, and a board at rest costs next
/// to nothing to show.
constexpr int kIdleRate = 12;

sg::Vec2 ScreenOf(sg::Engine& engine) {
    return {static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)};
}

void SetScreen(sg::Engine& engine, const Letterbox& box) {
    sg::ScreenState& screen = engine.screen();
    screen.width = box.width;
    screen.height = box.height;
    screen.safeArea = {0, 0, static_cast<float>(box.width), static_cast<float>(box.height)};
}

/// A level file given on the command line is checked before any window opens: a broken one
/// is reported as the loader reports it. Returns false when it cannot be played.
bool LevelFilePlays(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << "slidegate play: cannot read " << file.string() << "\n";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const LevelParse parse = ParseLevelFile(text.str(), file.string());
    for (const std::string& error : parse.errors)
        std::cerr << error << "\n";
    return parse.level.has_value();
}

/// The game's window, or nullptr, having said why, when there is no display; `connected` runs
/// once the display is connected (see Window::Open).
std::unique_ptr<Window> OpenWindow(const std::function<void()>& connected = {}) {
    std::string error = Window::DisplayMissing();
    std::unique_ptr<Window> window;
    if (error.empty()) {
        Window::PrepareProcess();
        window = Window::Open(540, 960, error, connected);
    }
    if (!window)
        std::cerr << "slidegate play: no display to open the window on (" << error
                  << "); set DISPLAY, or run it under xvfb-run\n";
    return window;
}

/// Draws the frame into `surface`, with the window's areas that changed in `changed`; with
/// `motionWaits`, not when only idle motion moved.
void DrawChanges(FrameSurface& surface, Window& window, std::vector<Window::Area>& changed,
                 bool motionWaits = false) {
    changed.clear();
    for (const PixelBox& box :
         surface.Draw(window.drawableWidth(), window.drawableHeight(), motionWaits))
        changed.push_back({box.x0, box.y0, box.x1, box.y1});
}

/// Logs how long the first picture took to show from the program's start, the figure a quick
/// start is judged by, with the processor time spent on it (all threads), which a busy machine
/// disturbs less.
void SayFirstFrameShown(std::chrono::steady_clock::time_point started) {
    const std::chrono::duration<double, std::milli> shown =
        std::chrono::steady_clock::now() - started;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << "Window: first frame shown " << shown.count()
         << " ms after start (" << cpu << " ms of processor time)";
    sg::Log::Info(line.str());
}

/// The frame limiter's wait, done on the window's display so that what it is sent meanwhile is
/// taken in.
std::function<void(FrameLimiter::Clock::time_point)> WaitOn(Window& window) {
    return [&window](FrameLimiter::Clock::time_point deadline) { window.WaitUntil(deadline); };
}

}  // namespace

int RunPlay(const PlayOptions& options) {
    if (options.levelFile && !LevelFilePlays(*options.levelFile)) return 2;
    // The texts the last start's first frame showed, most likely this one's too.
    std::string keptFirstTexts;
    std::vector<TextToMeasure> firstTexts;
    if (!options.dataDir.empty())
        firstTexts = ReadFirstTexts(options.dataDir / kFirstTextsFile, keptFirstTexts);
    // Connecting to the display may start another program (the desktop bus's launcher) from a
    // copy of this process, which is only safe while no other thread runs: a lock another
    // thread held at that moment stays held in the copy for ever. Once it is connected, the
    // fonts, those texts and the icons' reader load while the window is made and the game
    // boots, not when the first frame draws its first text and icon. The font map is made
    // first: made while the icons' reader is being loaded, it waits for it.
    auto window = OpenWindow([&firstTexts] {
        StartLoadingFonts();
        if (!firstTexts.empty()) StartMeasuring(firstTexts);
        StartLoadingIconReader();
    });
    if (!window) return 2;
    SessionOptions session;
    session.dataDir = options.dataDir;
    session.assets = options.assets;
    session.levelFile = options.levelFile;
    session.virtualClock = false;
    session.dev = options.dev;
    // The window's adverts come from the shipped profile, in which every format fills.
    session.adNetworkProfile = (options.assets.empty() ? DefaultAssetsDir() : options.assets) /
                               "Config" / "AdNetwork.json";
    session.screenWidth = window->letterbox().width;
    session.screenHeight = window->letterbox().height;
    // Sound goes to the device, which opens once the first picture is shown; voices started
    // until then wait for it.
    SdlMixerBackend speakers;
    sg::Audio::SetBackend(&speakers);
    GameSession game(session);
    sg::Engine& engine = game.engine();
    // The window comes back where the player left it, at its size, full screen or not.
    const std::filesystem::path placementFile = game.dataDir() / "window.txt";
    if (const auto placement = ReadWindowPlacement(placementFile)) {
        window->Restore(*placement);
        SetScreen(engine, window->letterbox());
    }
    const std::string scene = options.scene.empty() ? GameScenes::Start : options.scene;
    if (!engine.HasScene(scene)) {
        std::cerr << "slidegate play: no scene \"" << scene << "\" (scenes: " << GameScenes::Start
                  << ", " << GameScenes::Game << ", " << GameScenes::AdsTest << ")\n";
        return 2;
    }
    engine.LoadSceneNow(scene);

    InputFeeder feeder;
    // Over a panel that takes them, the arrow keys move its focus and do not swipe.
    feeder.SetKeysSwipe([&engine] { return !engine.GetSystem<sg::KeyFocus>().TakesArrows(); });
    FrameLimiter limiter(kFrameRate);
    FrameSurface surface;
    surface.SetIdleRate(kIdleRate);
    std::vector<Window::Area> changed;
    RedrawPacer pacer(kIdleRate);
    const auto waitForFrame = WaitOn(*window);
    bool paused = false;
    bool onBanner = false;       // a press on the collapsible banner is held
    bool closingAdvert = false;  // the press that closed an advert is held
    for (int frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        // The first picture has been shown: the sound device opens now and game controllers
        // are looked for. A machine without a sound device plays on silently.
        if (frame == 1) {
            window->StartControllers();
            if (!speakers.Open()) {
                std::cerr << "slidegate play: no sound device (" << speakers.Error()
                          << "); playing silently\n";
                sg::Audio::SetBackend(nullptr);
            }
        }
        window->AllowScreenSaver(!engine.screen().neverSleep);
        const int target = engine.screen().targetFrameRate;
        limiter.SetRate(target > 0 && target < kFrameRate ? target : kFrameRate);
        // The wait for the frame takes in what the window is sent meanwhile.
        double seconds = limiter.Wait(waitForFrame);
        const Window::Events events = window->Poll(feeder);
        if (events.quit) break;
        if (events.resized) SetScreen(engine, window->letterbox());
        if (events.paused && *events.paused != paused) {
            paused = *events.paused;
            engine.SendApplicationPause(paused);  // saves on the way out
            // Coming back, the time spent away is forgotten and the frame begins at once.
            if (!paused) {
                limiter.Restart();
                seconds = limiter.Wait();
            }
        }
        if (events.devAdvert && options.dev)
            SDKBridge::ShowAdsReward(
                GamePlacement::GoldShop, [] { sg::Log::Info("Developer advert: reward earned"); },
                nullptr);
        // In the background the game stands still, as it would on a phone.
        sg::InputFrame input;
        if (!paused) {
            input = feeder.NextFrame();
            const sg::Vec2 screen = ScreenOf(engine);
            engine.input().QueueFrame(
                ThroughBanners(ThroughAdvert(input, screen, closingAdvert), screen, onBanner));
            engine.Frame(seconds);
            // The first picture's texts are laid out, loading their fonts, while its board is
            // drawn (little is left to load when they are the last start's).
            if (frame == 0) firstTexts = StartMeasuringInterface(ScreenOf(engine));
        }
        if (window->minimised()) continue;
        // A picture at rest is looked at again only when idle motion moves on or input comes.
        changed.clear();
        if (pacer.Due(engine.time().unscaledTime, input,
                      events.resized || events.paused.has_value())) {
            // Idle motion alone (a countdown bar's edge creeping on) waits for its next step: a
            // frame looked at only to follow a change (a blink, a timer's text) that finds no
            // more than that is neither drawn nor shown.
            DrawChanges(surface, *window, changed, pacer.Following());
            pacer.Drawn(!changed.empty() && !surface.IdleOnly());
        }
        window->Present(surface.pixels(), surface.stride(), changed);
        if (frame == 0) {
            SayFirstFrameShown(options.started);
            // Kept for the next start, once the picture is shown; a start without them only
            // loads its fonts later.
            const std::filesystem::path file = game.dataDir() / kFirstTextsFile;
            if (!KeepFirstTexts(file, firstTexts, keptFirstTexts))
                sg::Log::Warning("Window: the first frame's texts could not be kept in " +
                                 file.string());
        }
    }
    if (!WriteWindowPlacement(placementFile, window->Placement()))
        std::cerr << "slidegate play: the window's place could not be saved in "
                  << placementFile.string() << "\n";
    engine.Quit();
    return 0;
}

int RunScriptInWindow(SimOptions sim, int holdFrames) {
    auto window = OpenWindow();
    if (!window) return 2;
    InputFeeder feeder;  // the window's own input, which the script's run ignores
    FrameLimiter limiter(kFrameRate);
    FrameSurface surface;
    std::vector<Window::Area> changed;
    bool open = true;
    window->StartControllers();
    // One frame shown at play speed; false once the window is closed.
    const auto waitForFrame = WaitOn(*window);
    auto show = [&] {
        limiter.Wait(waitForFrame);
        if (window->Poll(feeder).quit) return open = false;
        feeder.NextFrame();
        if (!window->minimised()) {
            DrawChanges(surface, *window, changed);
            window->Present(surface.pixels(), surface.stride(), changed);
        }
        return true;
    };
    sim.afterFrame = show;
    sim.afterRun = [&](GameSession&) {
        for (int frame = 0; open && (holdFrames <= 0 || frame < holdFrames); ++frame)
            show();
        return 0;
    };
    const std::string script = sim.script;
    const int status = RunSim(sim);
    std::cerr << "slidegate play: " << script
              << (status == 0   ? ": every expectation held\n"
                  : status == 1 ? ": an expectation failed\n"
                                : ": the script could not run\n");
    return status;
}

}  // namespace slidegate
