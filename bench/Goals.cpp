// Goals.cpp: the benchmarks' main: runs them as usual, then prints each figure that has a goal
// beside it, one row per figure. A new figure with a goal is one more row in kGoals.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Runs the registered benchmarks through a reporter that prints the usual console report and keeps
// one run per benchmark function. Once they have finished, it looks up each row of kGoals among
// the kept runs by name and prints the measured figure beside the goal. Goals are plain text:
// nothing is compared with them, and the exit code does not depend on them.
struct Goal {
    const char* benchmark;  // the benchmark's name
    const char* counter;    // the counter shown; empty: the time of one iteration
    const char* what;
    const char* goal;
};

// Names must match the registered functions and their counters exactly: an unknown benchmark loses
// its row, an unknown counter shows "-". Rows print in this order, so an indented row belongs
// under the one it continues.
constexpr Goal kGoals[] = {
    {"BM_WindowFrameAtRest", "", "window frame at rest, level 60, offscreen",
     "<= 167 us (1 % of a core at 60 frames a second)"},
    {"BM_WindowFrameAtRest", "drawn_share", "  share of those frames drawn", "idle motion only"},
    {"BM_WindowFrameWhileSliding", "", "window frame while sliding, level 60, offscreen",
     "<= 5 M instructions (callgrind)"},
    {"BM_FrameAtRest", "", "game frame at rest, level 60", "-"},
    {"BM_FrameWhileSliding", "", "game frame while sliding", "-"},
    {"BM_LevelRestart", "", "restart, level 60", "<= 100 us"},
    {"BM_ProgressSave", "", "durable save", "<= 250 us median"},
    {"BM_WindowStart", "median_ms", "window start to first frame, offscreen, median ms",
     "<= 50 ms p90"},
    {"BM_WindowStart", "p90_ms", "  90th percentile, ms", "<= 50 ms"},
    {"BM_SolveShippedLevel60", "positions/s", "solver, level 60", ">= 2 M positions/s"},
    {"BM_SolveGenerated16x16", "positions/s", "solver, 16x16 with 10 blocks", ">= 2 M positions/s"},
    {"BM_SolveGenerated32x32", "positions/s", "solver, 32x32 with 15 blocks", ">= 2 M positions/s"},
    {"BM_HeadlessStart", "", "headless start, `sim` with a settle script, median", "<= 25 ms"},
    {"BM_HeadlessStart", "cpu_ms", "  processor time of it, ms", "-"},
};

/// The console's report, with every run kept for the table at the end.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Later runs replace earlier ones under the same function name. With repetitions the
        // median arrives after the single runs and so is the one kept; the other aggregates are
        // passed over.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                runs_[run.run_name.function_name] = run;
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-52s %-18s %s\n", "what", "now", "goal");
        for (const Goal& goal : kGoals) {
            auto it = runs_.find(goal.benchmark);
            // A benchmark left out by a filter has no run, and its row is skipped.
            if (it == runs_.end()) continue;
            std::printf("%-52s %-18s %s\n", goal.what, Figure(it->second, goal.counter).c_str(),
                        goal.goal);
        }
    }

  private:
    static std::string Figure(const Run& run, const std::string& counter) {
        char text[64];
        if (counter.empty()) {
            // Nanoseconds read better as microseconds at these sizes.
            const bool ns = run.time_unit == benchmark::kNanosecond;
            // The adjusted time is already per iteration and in the run's own unit, so only
            // nanoseconds are rescaled: 2500 ns prints as "2.5 us".
            std::snprintf(text, sizeof text, "%.3g %s", run.GetAdjustedRealTime() / (ns ? 1e3 : 1),
                          ns ? "us" : benchmark::GetTimeUnitString(run.time_unit));
        } else {
            auto it = run.counters.find(counter);
            if (it == run.counters.end()) return "-";
            // A rate counter already holds its per-second value here, so 2345678 prints as "2.35
            // M".
            const double v = it->second.value;
            if (v >= 1e6)
                std::snprintf(text, sizeof text, "%.3g M", v / 1e6);
            else if (v >= 1e3)
                std::snprintf(text, sizeof text, "%.3g k", v / 1e3);
            else
                std::snprintf(text, sizeof text, "%.3g", v);
        }
        return text;
    }

    std::map<std::string, Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; anything left over stops the program before
    // a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    // The library calls Finalize before this returns, so the goal table is printed by then.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
