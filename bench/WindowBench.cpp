// WindowBench.cpp: a frame of the window drawn offscreen, as the window draws it: the game's
// frame, then the picture brought up to date, on the heaviest shipped level at rest and while the
// swiped block slides.
#include <benchmark/benchmark.h>

#include <string>

#include "app/render/FrameSurface.h"
#include "app/session/GameSession.h"
#include "bench/SwipeTouch.h"
#include "engine/core/Log.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window's first size
constexpr int kIdleRate = 12;               // as the window moves idle motion

slidegate::SessionOptions Options() {
    slidegate::SessionOptions options;
    options.recordFields = {{"mapLevel", "59"}, {"tutorial", "false"}};
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    return options;
}

/// Level 60 in play, drawn offscreen frame by frame as the window draws it, after its opening
/// has settled; counts the frames in which pixels were drawn.
struct WindowRun {
    slidegate::GameSession session{Options()};
    slidegate::FrameSurface surface;
    int drawn = 0;

    WindowRun() {
        sg::Log::SetConsoleEnabled(false);
        if (!session.BootToLevel()) throw std::runtime_error("the level did not start");
        surface.SetIdleRate(kIdleRate);
        for (int i = 0; i < 120; ++i)
            Frame();
        drawn = 0;
    }
    void Frame() {
        session.Frame();
        if (!surface.Draw(kWidth, kHeight).empty()) ++drawn;
    }
    void Report(benchmark::State& state) const {
        state.counters["drawn_share"] =
            benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
    }
};

void BM_WindowFrameAtRest(benchmark::State& state) {
    WindowRun run;
    for (auto _ : state)
        run.Frame();
    run.Report(state);
}
BENCHMARK(BM_WindowFrameAtRest);

/// Level 60's swiped block sent left and right by turns, a swipe every 60 frames.
void BM_WindowFrameWhileSliding(benchmark::State& state) {
    WindowRun run;
    constexpr int kCycle = 60;
    int frame = 0;
    bool right = true;
    for (auto _ : state) {
        const int phase = frame++ % kCycle;
        if (phase < 3) {
            run.session.engine().input().QueueFrame(slidegate::bench::SwipeTouch(
                phase, right, {kWidth / 2.f, kHeight / 2.f}, kWidth * 0.3f));
            if (phase == 2) right = !right;
        }
        run.Frame();
    }
    run.Report(state);
}
BENCHMARK(BM_WindowFrameWhileSliding);

}  // namespace
