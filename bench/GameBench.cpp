// GameBench.cpp: the game's own work per frame on a board at rest and while sliding, and the
// cost of restarting a level (a scene reload), measured in the real game on a virtual clock.
#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "game/board/LevelMananger.h"

namespace {

/// The shipped level with the most pieces to update and draw.
constexpr int kHeaviestLevel = 60;

slidegate::SessionOptions Options(int level) {
    slidegate::SessionOptions options;
    options.recordFields = {{"mapLevel", std::to_string(level - 1)}};
    return options;
}

void BootQuietly(slidegate::GameSession& session) {
    sg::Log::SetConsoleEnabled(false);
    if (!session.BootToLevel()) throw std::runtime_error("the level did not start");
}

void BM_FrameAtRest(benchmark::State& state) {
    slidegate::GameSession session(Options(kHeaviestLevel));
    BootQuietly(session);
    for (auto _ : state)
        session.Frame();
}
BENCHMARK(BM_FrameAtRest);

void BM_FrameWhileSliding(benchmark::State& state) {
    slidegate::GameSession session(Options(1));
    BootQuietly(session);
    auto* manager = slidegate::LevelMananger::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the board moving: restart the level whenever the block has left.
        if (manager->lsBlock->empty()) {
            session.engine().ReloadActiveScene();
            session.Frame();
            manager = slidegate::LevelMananger::Instance();
        }
        sg::InputFrame swipe;
        swipe.touches.push_back({0, sg::TouchPhase::Began, {540, 960}});
        session.engine().input().QueueFrame(swipe);
        session.Frame();
        swipe.touches = {{0, sg::TouchPhase::Moved, {700, 960}}};
        session.engine().input().QueueFrame(swipe);
        state.ResumeTiming();
        session.Frame();
    }
}
BENCHMARK(BM_FrameWhileSliding);

void BM_LevelRestart(benchmark::State& state) {
    slidegate::GameSession session(Options(kHeaviestLevel));
    BootQuietly(session);
    for (auto _ : state) {
        session.engine().ReloadActiveScene();
        session.Frame();  // the reload happens at the end of this frame
    }
}
BENCHMARK(BM_LevelRestart);

}  // namespace

BENCHMARK_MAIN();
