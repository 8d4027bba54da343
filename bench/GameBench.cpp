// GameBench.cpp: the game's own work per frame on a board at rest and while sliding, and the
// cost of restarting a level (a scene reload), measured in the real game on a virtual clock.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "app/GameSession.h"
#include "engine/core/Log.h"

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

/// A corridor with no door: the swiped block slides from wall to wall for as long as it is
/// swiped, so every measured frame is a frame of play, with no restart among them.
std::filesystem::path CorridorLevel() {
    const auto path = std::filesystem::temp_directory_path() / "slidegate-bench-corridor.json";
    std::ofstream(path) << R"({"format":1,"timeCountDown":100000,)"
                        << R"("board":["##########","#P......r#","##########"]})";
    return path;
}

void BM_FrameWhileSliding(benchmark::State& state) {
    slidegate::SessionOptions options = Options(5);
    options.levelFile = CorridorLevel();
    slidegate::GameSession session(options);
    BootQuietly(session);
    // A swipe every 60 frames, right and left by turns: a touch, a move, the lift, while
    // the block slides six cells (about 45 frames) and rests until the next one.
    constexpr int kCycle = 60;
    int frame = 0;
    bool right = true;
    for (auto _ : state) {
        const int phase = frame++ % kCycle;
        if (phase < 3) {
            constexpr std::array kPhases = {sg::TouchPhase::Began, sg::TouchPhase::Moved,
                                            sg::TouchPhase::Ended};
            sg::InputFrame swipe;
            const float x = phase == 0 ? 540.f : (right ? 700.f : 380.f);
            swipe.touches.push_back({0, kPhases[static_cast<size_t>(phase)], {x, 960}});
            session.engine().input().QueueFrame(swipe);
            if (phase == 2) right = !right;
        }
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
