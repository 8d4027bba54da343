// StartupBench.cpp: a headless start, from nothing to the first frame of the placed level, as
// `slidegate sim` does it (a fresh temporary data folder, the start scene booted).
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "app/session/GameSession.h"
#include "engine/core/Log.h"

namespace {

void BM_HeadlessStart(benchmark::State& state) {
    sg::Log::SetConsoleEnabled(false);
    slidegate::SessionOptions options;
    options.recordFields = {{"tutorial", "false"}};
    for (auto _ : state) {
        std::optional<slidegate::GameSession> session;
        const auto start = std::chrono::steady_clock::now();
        session.emplace(options);
        if (!session->Boot()) throw std::runtime_error("the level did not start");
        session->Frame();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        session.reset();  // the teardown (and the folder's removal) is not start-up
    }
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
