// SolverBench.cpp: the solver's throughput on the heaviest shipped level and on generated 16x16
// and 32x32 boards of ten and fifteen blocks, in positions a second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/board/BoardLegend.h"
#include "game/board/LevelFile.h"
#include "game/solver/Solver.h"

namespace {

slidegate::LevelFile Parsed(const std::string& text, const std::string& name) {
    slidegate::LevelParse parse = slidegate::ParseLevelFile(text, name);
    if (!parse.level) throw std::runtime_error(name + ": " + parse.errors.front());
    return *parse.level;
}

slidegate::LevelFile ShippedLevel(int number) {
    const std::string path = "assets/Levels/" + std::to_string(number) + ".json";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path + " (run from the project folder)");
    std::stringstream text;
    text << in.rdbuf();
    return Parsed(text.str(), path);
}

/// A walled `size` x `size` board with a door on each side, `stones` stones, the swiped block
/// and `blocks` coloured blocks, placed the same way on every run.
slidegate::LevelFile GeneratedBoard(int size, int stones, int blocks) {
    using slidegate::BoardPiece;
    using slidegate::BoardSymbol;
    const char floor = BoardSymbol(BoardPiece::Floor);
    const auto side = static_cast<size_t>(size);
    std::vector<std::string> rows(side, std::string(side, floor));
    for (size_t i = 0; i < side; ++i)
        rows[0][i] = rows[side - 1][i] = rows[i][0] = rows[i][side - 1] =
            BoardSymbol(BoardPiece::Wall);
    rows[0][side / 2 - 1] = rows[side - 1][side / 2 + 1] = rows[side / 2 - 2][0] =
        rows[side / 2 + 2][side - 1] = BoardSymbol(BoardPiece::Door);
    unsigned seed = 12345;
    auto place = [&](char piece) {
        for (;;) {
            seed = seed * 1103515245u + 12345u;
            const auto col = 1 + (seed >> 16) % (side - 2);
            const auto row = 1 + (seed >> 8) % (side - 2);
            if (rows[row][col] != floor) continue;
            rows[row][col] = piece;
            return;
        }
    };
    for (int i = 0; i < stones; ++i)
        place(BoardSymbol(BoardPiece::Stone));
    place(BoardSymbol(BoardPiece::Player));
    const char* skins[] = {"red", "green", "blue", "yellow", "purple", "orange"};
    for (int i = 0; i < blocks; ++i)
        place(slidegate::BlockSymbol(skins[i % 6]));
    std::string text = R"({"format":1,"timeCountDown":60,"board":[)";
    for (size_t i = 0; i < rows.size(); ++i)
        text += (i ? ",\"" : "\"") + rows[i] + "\"";
    return Parsed(text + "]}", "generated.json");
}

void Solve(benchmark::State& state, const slidegate::LevelFile& level, std::size_t cap) {
    const slidegate::BoardModel model(level);
    std::size_t positions = 0;
    for (auto _ : state) {
        const slidegate::Solution solution = slidegate::Solve(model, {cap});
        positions += solution.positions;
        benchmark::DoNotOptimize(solution.par);
    }
    state.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}

void BM_SolveShippedLevel60(benchmark::State& state) {
    Solve(state, ShippedLevel(60), 3'000'000);
}
BENCHMARK(BM_SolveShippedLevel60)->Unit(benchmark::kMillisecond);

// Capped, so one search stays well under a second; the rate is what is measured.
void BM_SolveGenerated16x16(benchmark::State& state) {
    Solve(state, GeneratedBoard(16, 12, 9), 300'000);
}
BENCHMARK(BM_SolveGenerated16x16)->Unit(benchmark::kMillisecond);

void BM_SolveGenerated32x32(benchmark::State& state) {
    Solve(state, GeneratedBoard(32, 50, 14), 300'000);
}
BENCHMARK(BM_SolveGenerated32x32)->Unit(benchmark::kMillisecond);

}  // namespace
