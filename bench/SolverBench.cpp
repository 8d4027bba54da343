// SolverBench.cpp: the solver's throughput on the heaviest shipped level and on a generated
// 16x16 board with ten blocks, in positions a second.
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

/// A walled 16x16 board with a door on each side, a few stones, the swiped block and nine
/// coloured blocks, placed the same way on every run.
slidegate::LevelFile GeneratedBoard() {
    using slidegate::BoardPiece;
    using slidegate::BoardSymbol;
    const char floor = BoardSymbol(BoardPiece::Floor);
    std::vector<std::string> rows(16, std::string(16, floor));
    for (int i = 0; i < 16; ++i)
        rows[0][i] = rows[15][i] = rows[i][0] = rows[i][15] = BoardSymbol(BoardPiece::Wall);
    rows[0][7] = rows[15][9] = rows[6][0] = rows[10][15] = BoardSymbol(BoardPiece::Door);
    unsigned seed = 12345;
    auto place = [&](char piece) {
        for (;;) {
            seed = seed * 1103515245u + 12345u;
            const int col = 1 + static_cast<int>((seed >> 16) % 14);
            const int row = 1 + static_cast<int>((seed >> 8) % 14);
            if (rows[row][col] != floor) continue;
            rows[row][col] = piece;
            return;
        }
    };
    for (int i = 0; i < 12; ++i)
        place(BoardSymbol(BoardPiece::Stone));
    place(BoardSymbol(BoardPiece::Player));
    for (const char* skin :
         {"red", "green", "blue", "yellow", "purple", "orange", "red", "green", "blue"})
        place(slidegate::BlockSymbol(skin));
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
    Solve(state, GeneratedBoard(), 300'000);
}
BENCHMARK(BM_SolveGenerated16x16)->Unit(benchmark::kMillisecond);

}  // namespace
