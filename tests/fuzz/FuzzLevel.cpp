// FuzzLevel.cpp: libFuzzer target: any text read as a level file, and a small board's solve.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/board/LevelFile.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"

namespace {

// Boards past this many cells are only read: one input must stay fast.
constexpr int kMaxSolvedCells = 64;
constexpr std::size_t kMaxPositions = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const slidegate::LevelParse parse = slidegate::ParseLevelFile(text, "fuzz.json");
    if (parse.level.has_value() == !parse.errors.empty()) __builtin_trap();
    if (!parse.level) return 0;
    // Every board the reader takes must make a model, however many cells, pieces and locks.
    const slidegate::BoardModel model(*parse.level);
    if (parse.level->cols * parse.level->rows > kMaxSolvedCells) return 0;
    const slidegate::Solution solution = slidegate::Solve(model, {kMaxPositions});
    if (solution.solvable && static_cast<int>(solution.swipes.size()) != solution.par)
        __builtin_trap();
    return 0;
}
