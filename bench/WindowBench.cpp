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

/// The first ten frames of a swipe of level 60's swiped block, what players see most: the
/// swipe's three touch frames and the block setting off. Every run starts afresh, so nothing
/// of an earlier swipe is kept; the figure is the median of the runs.
void BM_WindowFrameWhileSliding(benchmark::State& state) {
    WindowRun run;
    int frame = 0;
    for (auto _ : state) {
        if (frame < 3)
            run.session.engine().input().QueueFrame(slidegate::bench::SwipeTouch(
                frame, true, {kWidth / 2.f, kHeight / 2.f}, kWidth * 0.3f));
        ++frame;
        run.Frame();
    }
    run.Report(state);
}
BENCHMARK(BM_WindowFrameWhileSliding)->Iterations(10)->Repetitions(5);

}  // namespace
