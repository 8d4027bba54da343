// A level's measured difficulty: its shortest solutions counted against every swipe sequence,
// dead-end first swipes, and the limit past which nothing is claimed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/BoardLegend.h"
#include "game/board/LevelFile.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Difficulty.h"
#include "game/solver/Solver.h"

namespace slidegate {
namespace {

// Measures levels with MeasureDifficulty and holds the figures against answers reached another
// way: Solve for the shortest length, a brute-force count for the number of shortest solutions,
// and one-row boards worked out by hand for the dead-end share. Levels come from board text or
// shipped files, pass through Parse, and become a BoardModel. These four directions are the
// choices the recount tries at each step.
constexpr Direction kSwipes[] = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

LevelFile Parse(const std::string& text) {
    LevelParse parse = ParseLevelFile(text, "test.json");
    EXPECT_TRUE(parse.level) << (parse.errors.empty() ? "" : parse.errors[0]);
    // The check above records a failed parse without ending the test, so an empty level stands in
    // rather than an empty optional being read.
    return parse.level.value_or(LevelFile{});
}

LevelFile Row(const std::string& row) {
    const std::string wall(row.size(), BoardSymbol(BoardPiece::Wall));
    return Parse(R"({"format":1,"timeCountDown":60,"board":[")" + wall + "\",\"" + row + "\",\"" +
                 wall + "\"]}");
}

LevelFile Shipped(int n) {
    const auto path = std::filesystem::path(SLIDEGATE_SOURCE_DIR) / "assets/Levels" /
                      (std::to_string(n) + ".json");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

/// Every sequence of `length` swipes played out; those whose last swipe wins.
std::uint64_t WinningSequences(const BoardModel& model, int length) {
    std::function<std::uint64_t(const ModelPosition&, int)> count = [&](const ModelPosition& from,
                                                                        int left) -> std::uint64_t {
        std::uint64_t wins = 0;
        for (Direction swipe : kSwipes) {
            const SwipeOutcome o = model.Swipe(from, swipe);
            // A win counts only on the last swipe; an earlier one ends its branch and adds
            // nothing.
            if (o.result == SwipeResult::Won) wins += left == 1;
            // Results other than Rest and Won also end the branch. The work can grow to 4^length
            // swipes, so this suits short solutions only.
            if (o.result == SwipeResult::Rest && left > 1) wins += count(o.position, left - 1);
        }
        return wins;
    };
    return count(model.Start(), length);
}

TEST(Difficulty, ShortestSolutionsAreEveryWinningSequenceOfParSwipes) {
    for (int n : {2, 3, 5, 6, 9, 16}) {
        SCOPED_TRACE("level " + std::to_string(n));
        const BoardModel model(Shipped(n));
        const Difficulty d = MeasureDifficulty(model);
        ASSERT_TRUE(d.measured);
        ASSERT_TRUE(d.solvable);
        EXPECT_EQ(d.par, Solve(model).par);
        EXPECT_EQ(d.shortestSolutions, WinningSequences(model, d.par));
        EXPECT_GT(d.branching, 0);
    }
}

TEST(Difficulty, FirstSwipesThatCanNoLongerWinAreDeadEnds) {
    const struct {
        const char* row;
        // The share is out of four first swipes: one losing swipe gives 0.25. In the last row up
        // and down move nothing, but the start itself cannot be won, so all four count.
        double deadEndShare;
        const char* why;
    } cases[] = {
        {"#P.bD", 0, "swipes that move nothing leave the start, which still wins"},
        {"X.P.b.D", 0.25, "the left swipe runs into the spike"},
        {"DP.b.X", 1, "the swiped block goes into the door or pushes the block onto the spike"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const Difficulty d = MeasureDifficulty(BoardModel(Row(c.row)));
        ASSERT_TRUE(d.measured);
        EXPECT_DOUBLE_EQ(d.deadEndShare, c.deadEndShare) << c.why;
    }
}

TEST(Difficulty, ClaimsNothingPastItsLimit) {
    const BoardModel model(Shipped(80));
    const Difficulty d = MeasureDifficulty(model, 50);
    EXPECT_FALSE(d.measured);
    EXPECT_EQ(d.shortestSolutions, 0u);
    EXPECT_EQ(d.positions, 50u);
}

}  // namespace
}  // namespace slidegate
