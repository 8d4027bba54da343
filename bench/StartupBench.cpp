// StartupBench.cpp: a headless start as a user meets it: `slidegate sim --set tutorial=false`
// with a one-line script (`settle`) run as its own process, from its start to its exit, the
// dynamic loader, the boot to the placed level and the teardown included.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

void BM_HeadlessStart(benchmark::State& state) {
    const auto script = std::filesystem::temp_directory_path() /
                        ("slidegate-bench-settle-" + std::to_string(getpid()) + ".sim");
    std::ofstream(script) << "settle\n";
    std::vector<std::string> args{SLIDEGATE_BINARY, "sim",      "--quiet",      "--set",
                                  "tutorial=false", "--script", script.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // What the run prints is not part of the measure.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    double cpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 ||
            wait4(pid, &status, 0, &usage) != pid) {
            state.SkipWithError("slidegate sim could not be started");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("slidegate sim failed");
            break;
        }
        cpu += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove(script);
    // Milliseconds of processor time, user and system, per start.
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
