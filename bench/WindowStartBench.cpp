// WindowStartBench.cpp: the window's start, from the command's start to its first shown picture,
// as a player starts it: the slidegate binary run afresh each time (its loading of the window
// and drawing module included), on SDL's offscreen video driver so that no display is needed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// Runs `slidegate play` to its second frame; the time from the command's start to the log's
/// line that the first picture is shown.
double StartOnce(const std::string& dataDir) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
        std::string(SLIDEGATE_BINARY) + "' play --frames 2 --verbose --data-dir '" + dataDir +
        "' 2>&1 >/dev/null";
    const auto start = std::chrono::steady_clock::now();
    FILE* run = popen(command.c_str(), "r");
    if (!run) throw std::runtime_error("cannot run " + command);
    std::array<char, 512> line{};
    double shown = -1;
    while (std::fgets(line.data(), line.size(), run))
        if (shown < 0 && std::string(line.data()).find("first frame shown") != std::string::npos)
            shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (pclose(run) != 0 || shown < 0)
        throw std::runtime_error("slidegate play failed or never showed its first frame");
    return shown;
}

void BM_WindowStart(benchmark::State& state) {
    char pattern[] = "/tmp/slidegate-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot create a temporary data folder");
    const std::string dataDir = pattern;
    StartOnce(dataDir);  // makes the player's record, as a returning player has one
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(StartOnce(dataDir));
        state.SetIterationTime(times.back());
    }
    std::filesystem::remove_all(dataDir);
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[static_cast<size_t>(share * static_cast<double>(times.size() - 1) + 0.5)];
    };
    state.counters["median_ms"] = at(0.5) * 1e3;
    state.counters["p90_ms"] = at(0.9) * 1e3;
}
BENCHMARK(BM_WindowStart)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
