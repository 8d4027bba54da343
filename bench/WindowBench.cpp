// WindowBench.cpp: a frame of the window drawn offscreen, as the window draws it: the game's
// frame, then the picture brought up to date, on the heaviest shipped level at rest and while the
// swiped block slides.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameSession.h"
#include "app/render/FrameSurface.h"
#include "engine/core/Log.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window's first size
constexpr int kIdleRate = 15;               // as the window moves idle motion

slidegate::SessionOptions Options() {
    slidegate::SessionOptions options;
    options.recordFields = {{"mapLevel", "59"}, {"tutorial", "false"}};
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    return options;
}

/// One frame as the window runs it; counts the frames in which pixels were drawn.
void WindowFrame(slidegate::GameSession& session, slidegate::FrameSurface& surface, int& drawn) {
    session.Frame();
    if (!surface.Draw(kWidth, kHeight).empty()) ++drawn;
}

void BM_WindowFrameAtRest(benchmark::State& state) {
    sg::Log::SetConsoleEnabled(false);
    slidegate::GameSession session(Options());
    if (!session.BootToLevel()) throw std::runtime_error("the level did not start");
    slidegate::FrameSurface surface;
    surface.SetIdleRate(kIdleRate);
    int drawn = 0;
    for (int i = 0; i < 120; ++i)  // the level's opening settles
        WindowFrame(session, surface, drawn);
    drawn = 0;
    for (auto _ : state)
        WindowFrame(session, surface, drawn);
    state.counters["drawn_share"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowFrameAtRest);

/// Level 60's swiped block sent left and right by turns, a swipe every 60 frames.
void BM_WindowFrameWhileSliding(benchmark::State& state) {
    sg::Log::SetConsoleEnabled(false);
    slidegate::GameSession session(Options());
    if (!session.BootToLevel()) throw std::runtime_error("the level did not start");
    slidegate::FrameSurface surface;
    surface.SetIdleRate(kIdleRate);
    int drawn = 0;
    for (int i = 0; i < 120; ++i)
        WindowFrame(session, surface, drawn);
    drawn = 0;
    constexpr int kCycle = 60;
    int frame = 0;
    bool right = true;
    for (auto _ : state) {
        const int phase = frame++ % kCycle;
        if (phase < 3) {
            constexpr sg::TouchPhase kPhases[] = {sg::TouchPhase::Began, sg::TouchPhase::Moved,
                                                  sg::TouchPhase::Ended};
            const float x = phase == 0 ? kWidth / 2.f : (right ? kWidth * 0.8f : kWidth * 0.2f);
            sg::InputFrame swipe;
            swipe.touches.push_back({0, kPhases[phase], {x, kHeight / 2.f}});
            session.engine().input().QueueFrame(swipe);
            if (phase == 2) right = !right;
        }
        WindowFrame(session, surface, drawn);
    }
    state.counters["drawn_share"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowFrameWhileSliding);

}  // namespace
