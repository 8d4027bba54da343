// The solver at the edges of what the level reader accepts: hundreds of pieces and lock doors,
// the largest board, thousands of pieces, and searches that stop at their limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/LevelFile.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"

namespace slidegate {
namespace {

struct Board {
    std::vector<std::string> rows, floor;
    std::string locks;  ///< the "locks" array's entries, when the board has lock doors
};

std::string Rows(const std::vector<std::string>& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i)
        text += (i ? ",\"" : "\"") + rows[i] + "\"";
    return text + "]";
}

LevelFile Read(const Board& board) {
    std::string text = R"({"format":1,"timeCountDown":60,"board":)" + Rows(board.rows);
    if (!board.floor.empty()) text += R"(,"floor":)" + Rows(board.floor);
    if (!board.locks.empty()) text += R"(,"locks":[)" + board.locks + "]";
    LevelParse parse = ParseLevelFile(text + "}", "limits.json");
    EXPECT_TRUE(parse.level) << (parse.errors.empty() ? "" : parse.errors[0]);
    return parse.level.value_or(LevelFile{});
}

/// A walled room `cols` wide: the rows given, then `crateRows` rows full of crates.
Board RoomWithCrates(int cols, const std::vector<std::string>& inside, int crateRows) {
    Board b;
    const std::string wall(static_cast<size_t>(cols), '#');
    b.rows.push_back(wall);
    for (const std::string& row : inside)
        b.rows.push_back(row);
    for (int i = 0; i < crateRows; ++i)
        b.rows.push_back("#" + std::string(static_cast<size_t>(cols - 2), 'W') + "#");
    b.rows.push_back(wall);
    return b;
}

/// 140 lock doors along the top, each with its button below; the swiped block stands on the
/// button of the last door and pushes the block under it out through it.
Board ManyLockDoors() {
    constexpr int kDoors = 140;
    Board b;
    const std::string open(kDoors - 1, '.');
    b.rows = {"#" + std::string(kDoors, 'L') + "#", "#" + open + "r#", "#" + open + "P#",
              "#" + std::string(kDoors, '.') + "#", std::string(kDoors + 2, '#')};
    const std::string none(kDoors + 2, '.');
    b.floor = {none, none, none, none, none};
    b.floor[2][kDoors] = '_';
    for (int col = 1; col < kDoors; ++col)
        b.floor[3][static_cast<size_t>(col)] = '_';
    b.locks = R"({"button":[)" + std::to_string(kDoors) + R"(,2],"door":[)" +
              std::to_string(kDoors) + ",0]}";
    for (int col = 1; col < kDoors; ++col)
        b.locks += R"(,{"button":[)" + std::to_string(col) + R"(,3],"door":[)" +
                   std::to_string(col) + ",0]}";
    return b;
}

/// The largest board the reader takes (256 x 127 cells): one long row from a door on the left
/// to the swiped block at the far right.
Board LargestBoard() {
    Board b;
    b.rows.assign(127, std::string(256, '#'));
    b.rows[125] = "Dr" + std::string(252, '.') + "P#";
    return b;
}

TEST(SolverLimits, BoardsAtTheReadersEdgesSolveAsSmallOnesDo) {
    struct Case {
        const char* name;
        Board board;
        const char* solution;
        int pieces;
    };
    const std::vector<Case> cases = {
        // Ids and update order past 255 pieces: the swiped block comes after 270 crates.
        {"270 crates", RoomWithCrates(20, {"Dr.P" + std::string(15, '.') + "#"}, 15), "L", 272},
        {"140 lock doors", ManyLockDoors(), "U", 2},
        {"256 x 127 cells", LargestBoard(), "L", 2},
    };
    for (const Case& c : cases) {
        const BoardModel model(Read(c.board));
        ASSERT_EQ(static_cast<int>(model.Start().pieces.size()), c.pieces) << c.name;
        for (size_t i = 0; i < model.Start().pieces.size(); ++i)
            ASSERT_EQ(model.Start().pieces[i].id, i) << c.name;
        const Solution s = Solve(model);
        EXPECT_TRUE(s.solvable) << c.name << ": " << s.reason;
        EXPECT_EQ(SwipeText(s.swipes), c.solution) << c.name;
        EXPECT_FALSE(s.gaveUp) << c.name;
    }
}

TEST(SolverLimits, ASearchPastItsLimitsGivesUpAndSaysSo) {
    // Thousands of pieces: 4,200 crates fill most of a 72-wide room; a block and the swiped
    // block play below them, far from the door.
    Board big =
        RoomWithCrates(72,
                       {"#P" + std::string(68, '.') + "##", "#" + std::string(70, '.') + "#",
                        "#" + std::string(35, '.') + "r" + std::string(34, '.') + "#",
                        "#" + std::string(70, '.') + "#"},
                       60);
    big.rows.back()[70] = 'D';
    const BoardModel model(Read(big));
    ASSERT_GT(model.Start().pieces.size(), 4096u);
    struct Case {
        const char* name;
        SolveOptions options;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"positions", {5}, "gave up after 5 positions"},
        {"bytes", {3'000'000, 64 * 1024}, "gave up after 4 positions, as many as fit in 64 KB"},
    };
    for (const Case& c : cases) {
        const Solution s = Solve(model, c.options);
        EXPECT_FALSE(s.solvable) << c.name;
        EXPECT_TRUE(s.gaveUp) << c.name;
        EXPECT_EQ(s.reason, c.reason) << c.name;
    }
}

}  // namespace
}  // namespace slidegate
