// GameBench.cpp: the game's own work per frame on a board at rest and while sliding, and the
// cost of restarting a level (a scene reload) and of a progress save, measured in the real game on
// a virtual clock.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/session/GameSession.h"
#include "bench/SwipeTouch.h"
#include "engine/core/Log.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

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
            session.engine().input().QueueFrame(
                slidegate::bench::SwipeTouch(phase, right, {540, 960}, 160));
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

/// Resident memory of this process, in kB.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// `make soak`: 10,000 level restarts; fails when resident memory grows by more than 2 MB
/// between the first and the last thousand (after a warm-up that fills the caches).
void BM_RestartSoak(benchmark::State& state) {
    constexpr long kBoundKb = 2048;
    slidegate::GameSession session(Options(5));
    BootQuietly(session);
    const auto restart = [&session] {
        session.engine().ReloadActiveScene();
        session.Frame();
    };
    for (int i = 0; i < 500; ++i)
        restart();
    const long start = ResidentKb();
    for (auto _ : state)
        restart();
    const long growth = ResidentKb() - start;
    state.counters["rss_start_kB"] = static_cast<double>(start);
    state.counters["rss_growth_kB"] = static_cast<double>(growth);
    if (growth > kBoundKb)
        state.SkipWithError(
            ("resident memory grew by " + std::to_string(growth) + " kB over the restarts")
                .c_str());
}
BENCHMARK(BM_RestartSoak)->Iterations(10000)->Unit(benchmark::kMillisecond);

/// The save made at the end of a frame in which coins changed: the record and its last good
/// copy, each committed and synced to the data folder's disk.
void BM_ProgressSave(benchmark::State& state) {
    // A data folder of its own: a session's temporary folder is never flushed to disk.
    char folder[] = "/tmp/slidegate-bench-save-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("cannot create a data folder");
    {
        slidegate::SessionOptions options = Options(5);
        options.dataDir = folder;
        slidegate::GameSession session(options);
        BootQuietly(session);
        auto& user = slidegate::Game::Data->Load<slidegate::UserData>();
        for (auto _ : state) {
            user.coin += 1;
            slidegate::Game::Data->SaveChanged();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ProgressSave)->UseRealTime();

}  // namespace
