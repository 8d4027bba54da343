// Random swipes over every shipped level with crates, with the board at rest between swipes:
// no two pieces ever share a cell, none rests between two cells, none overlaps another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <utility>

#include "app/headless/HeadlessPlay.h"
#include "game/board/BoardLegend.h"
#include "game/solver/Solver.h"

namespace fs = std::filesystem;

namespace slidegate {
namespace {

constexpr int kSequences = 6;
constexpr int kSwipes = 6;
constexpr std::uint64_t kSeed = 15;

bool HasCrate(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    const auto board = json.find("\"board\"");
    const auto end = json.find(']', board);
    return board != std::string::npos &&
           json.substr(board, end - board).find(BoardSymbol(BoardPiece::Crate)) !=
               std::string::npos;
}

std::vector<fs::path> CrateLevels() {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(SLIDEGATE_SOURCE_DIR) / "assets/Levels"))
        if (entry.path().extension() == ".json" && HasCrate(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// What is wrong with a resting board, or "" when every piece stands alone on its own cell.
/// A swipe that kills a piece is read back the moment it dies, when the others may still be
/// on their way (a swiped block following a block into a spike): only a board that came to
/// rest must have every piece on a cell.
std::string Fault(const BoardRest& rest) {
    if (rest.overlap) return "two pieces overlapped";
    std::set<std::pair<int, int>> taken;
    for (const RestingPiece& p : rest.pieces) {
        if (!p.active) continue;
        if (!p.onGrid && !rest.dead) return p.id + " rests between two cells";
        if (!taken.insert({p.col, p.row}).second)
            return p.id + " shares cell " + std::to_string(p.col) + "," + std::to_string(p.row);
    }
    return "";
}

TEST(CrateLevels, RandomSwipesNeverPutTwoPiecesInOneCell) {
    const std::vector<fs::path> levels = CrateLevels();
    ASSERT_FALSE(levels.empty());
    std::unique_ptr<HeadlessPlay> game;
    for (const fs::path& file : levels) {
        SCOPED_TRACE(file.filename().string());
        if (!game) game = std::make_unique<HeadlessPlay>(file);
        ASSERT_TRUE(game->Load(file));
        std::mt19937_64 random(kSeed ^ std::hash<std::string>{}(file.filename().string()));
        for (int sequence = 0; sequence < kSequences; ++sequence) {
            ASSERT_TRUE(game->Restart());
            std::vector<Direction> swipes;
            for (int k = 0; k < kSwipes; ++k) {
                swipes.push_back(static_cast<Direction>(random() % 4));
                const BoardRest rest = game->Swipe(swipes.back());
                ASSERT_EQ(Fault(rest), "") << "swipes " << SwipeText(swipes);
                if (rest.dead || rest.won || rest.inputHalted) break;
            }
        }
    }
}

}  // namespace
}  // namespace slidegate
