// LargeBoardBench.cpp: the game's frame on a generated 64x64 board with 300 blocks and 200
// stones, at rest and while the swiped block slides, with the frames that probe a new cell
// (step frames) set against the frames that only carry a slide on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/session/GameSession.h"
#include "bench/SwipeTouch.h"
#include "engine/core/Log.h"
#include "game/board/GridMovement.h"

namespace {

constexpr int kSide = 64;
constexpr int kBlocks = 300;
constexpr int kStones = 200;

/// Walls round the edge, the swiped block at the left end of a clear top corridor, and the
/// blocks and stones scattered (by a fixed sequence) over the rows below it.
std::filesystem::path LargeBoardLevel() {
    std::vector<std::string> rows(kSide, std::string(kSide, '.'));
    for (int i = 0; i < kSide; ++i)
        rows[0][i] = rows[kSide - 1][i] = rows[i][0] = rows[i][kSide - 1] = '#';
    rows[1][1] = 'P';
    std::uint32_t seed = 12345;
    const auto next = [&seed](int bound) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(bound));
    };
    constexpr std::array kColours = {'r', 'g', 'b', 'y', 'p', 'o', 'c', 'k'};
    std::set<std::pair<int, int>> taken;
    while (static_cast<int>(taken.size()) < kBlocks + kStones) {
        const int col = 1 + next(kSide - 2), row = 3 + next(kSide - 4);
        if (!taken.emplace(col, row).second) continue;
        const bool block = static_cast<int>(taken.size()) <= kBlocks;
        rows[static_cast<size_t>(row)][static_cast<size_t>(col)] =
            block ? kColours[taken.size() % kColours.size()] : 'O';
    }
    const auto path = std::filesystem::temp_directory_path() / "slidegate-bench-large-board.json";
    std::ofstream out(path);
    out << R"({"format":1,"timeCountDown":100000,"board":[)";
    for (size_t r = 0; r < rows.size(); ++r)
        out << (r ? "," : "") << '"' << rows[r] << '"';
    out << "]}";
    return path;
}

slidegate::SessionOptions LargeBoardOptions() {
    slidegate::SessionOptions options;
    options.recordFields = {{"mapLevel", "4"}, {"tutorial", "false"}};
    options.levelFile = LargeBoardLevel();
    return options;
}

/// Boots the large board and lets its first frames (the colliders' first indexing, the Starts)
/// pass, so the measured frames are the steady ones.
void Boot(slidegate::GameSession& session) {
    sg::Log::SetConsoleEnabled(false);
    if (!session.BootToLevel()) throw std::runtime_error("the large board did not start");
    for (int i = 0; i < 10; ++i)
        session.Frame();
}

/// One measured frame, kept out of line so that callgrind can count it alone:
/// `valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' slidegate_bench
/// --benchmark_filter=LargeBoard`, then the instructions divided by its calls.
[[gnu::noinline]] void MeasuredFrame(slidegate::GameSession& session) {
    session.Frame();
}

void BM_LargeBoardAtRest(benchmark::State& state) {
    slidegate::GameSession session(LargeBoardOptions());
    Boot(session);
    for (auto _ : state)
        MeasuredFrame(session);
}
BENCHMARK(BM_LargeBoardAtRest);

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(),
                     values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

/// The swiped block crosses the corridor (61 cells) and back, swiped again each time it comes
/// to rest. Every frame is measured; the counters give the median of the step frames (a fixed
/// step probes the next cell) and of the plain sliding frames, and their ratio.
void BM_LargeBoardSliding(benchmark::State& state) {
    slidegate::GameSession session(LargeBoardOptions());
    Boot(session);
    auto* mover = session.engine().FindObjectOfType<slidegate::GridMovement>();
    if (!mover) throw std::runtime_error("the large board has no swiped block");
    std::vector<double> stepNs, slideNs;
    int swipePhase = -1;
    bool right = true;
    for (auto _ : state) {
        const bool resting = !mover->isAutoMoving && !mover->isMoving;
        if (resting && swipePhase < 0) swipePhase = 0;
        if (swipePhase >= 0) {
            session.engine().input().QueueFrame(
                slidegate::bench::SwipeTouch(swipePhase, right, {540, 960}, 160));
            if (++swipePhase == 3) {
                swipePhase = -1;
                right = !right;
            }
        }
        const bool stepFrame = mover->isAutoMoving && !mover->isMoving;
        const auto start = std::chrono::steady_clock::now();
        MeasuredFrame(session);
        const double ns =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count();
        if (stepFrame)
            stepNs.push_back(ns);
        else if (mover->isMoving)
            slideNs.push_back(ns);
    }
    const double step = Median(stepNs), slide = Median(slideNs);
    state.counters["step_ns"] = step;
    state.counters["slide_ns"] = slide;
    state.counters["step_over_slide"] = slide > 0 ? step / slide : 0;
}
BENCHMARK(BM_LargeBoardSliding);

}  // namespace
