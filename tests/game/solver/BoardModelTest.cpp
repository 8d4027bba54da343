// The solver's model of a swipe on small boards: pushes, momentum, springs, sand, crates,
// doors, spikes, lock doors, the final push, and the races it refuses to guess; and its
// shortcut for a lone slide to a wall, which must end every swipe as the whole steps do.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/board/BoardLegend.h"
#include "game/board/LevelFile.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"
#include "game/solver/SwipeResolver.h"

namespace slidegate {
namespace {

/// A level from its board rows (and floor rows, when given).
LevelFile Level(const std::vector<std::string>& board, const std::vector<std::string>& floor = {},
                const std::string& extra = "") {
    // The JSON is joined by hand and nothing is escaped, so a board or floor row must not hold a
    // quote or a backslash. Every level made here has the same 60 second countdown.
    std::string text = R"({"format":1,"timeCountDown":60,"board":[)";
    // The first row opens with a bare quote and later rows put a comma before theirs, so the rows
    // ## and #P become "##","#P" with no trailing comma, which JSON forbids.
    for (size_t i = 0; i < board.size(); ++i)
        text += (i ? ",\"" : "\"") + board[i] + "\"";
    text += "]";
    // Without floor rows the key is left out altogether rather than written as an empty array, so
    // such a level takes whatever the parser does for a file with no floor.
    if (!floor.empty()) {
        text += R"(,"floor":[)";
        for (size_t i = 0; i < floor.size(); ++i)
            text += (i ? ",\"" : "\"") + floor[i] + "\"";
        text += "]";
    }
    // The extra text goes in raw between the last array and the closing brace, so it has to bring
    // its own leading comma.
    text += extra + "}";
    LevelParse parse = ParseLevelFile(text, "test.json");
    // A fatal ASSERT cannot be used in a function that returns a value. A bad level is therefore
    // recorded as a failure with the parser's first error, and the test goes on with a default
    // LevelFile.
    EXPECT_TRUE(parse.level) << (parse.errors.empty() ? "" : parse.errors[0]);
    return parse.level.value_or(LevelFile{});
}

// One swipe per letter. Anything but R, L and U falls through to Down, so a mistyped letter plays
// as a swipe down instead of failing.
std::vector<Direction> Swipes(const std::string& letters) {
    std::vector<Direction> out;
    for (char c : letters)
        out.push_back(c == 'R'   ? Direction::Right
                      : c == 'L' ? Direction::Left
                      : c == 'U' ? Direction::Up
                                 : Direction::Down);
    return out;
}

/// The board after the swipes, drawn back as rows: the pieces' start cells become floor, then
/// the swiped block, every block (as blue) and every crate are drawn where they stand.
struct Played {
    // The outcome of the last swipe tried, even when it did not come to rest; the rows below then
    // still show the board before that swipe.
    SwipeOutcome last;
    std::vector<std::string> rows;
};

// Plays from the level's start on every call, so two calls on one level do not build on each
// other.
Played Play(const LevelFile& level, const std::string& swipes) {
    const BoardModel model(level);
    ModelPosition position = model.Start();
    Played out;
    for (Direction d : Swipes(swipes)) {
        out.last = model.Swipe(position, d);
        // Leaving before the position is updated is what keeps the last resting board for the
        // drawing. The remaining swipes are not played.
        if (out.last.result != SwipeResult::Rest) break;
        position = out.last.position;
    }
    // The fixed parts come from the level file and the moving pieces from the position. Blanking
    // the pieces' start cells first keeps a piece from showing twice, once where it began and once
    // where it stands now.
    for (int row = 0; row < model.rows(); ++row) {
        std::string line;
        for (int col = 0; col < model.cols(); ++col) {
            const char c = level.BoardAt(col, row);
            const BoardPiece piece = BoardLegend(c).piece;
            const bool moves = piece == BoardPiece::Player || piece == BoardPiece::Crate ||
                               piece == BoardPiece::Block;
            line += moves ? BoardSymbol(BoardPiece::Floor) : c;
        }
        out.rows.push_back(line);
    }
    // A cell number counts along the rows, so on a board 7 wide cell 9 is row 1, column 2. One
    // blue symbol for every block means the expected rows write b whatever colour the level used.
    for (const ModelPiece& p : position.pieces)
        out.rows[static_cast<size_t>(p.cell / model.cols())]
                [static_cast<size_t>(p.cell % model.cols())] =
            p.kind == PieceKind::Player  ? BoardSymbol(BoardPiece::Player)
            : p.kind == PieceKind::Crate ? BoardSymbol(BoardPiece::Crate)
                                         : BlockSymbol("blue");
    return out;
}

// One row of the table below. An empty floor means a level without floor rows, and an empty after
// means only the result is checked.
struct Case {
    const char* name;
    std::vector<std::string> board, floor;
    const char* swipes;
    SwipeResult result;
    std::vector<std::string> after;  // the last resting board (before a final non-rest swipe)
};

/// Two outcomes of one swipe, piece by piece.
void ExpectSame(const SwipeOutcome& full, const SwipeOutcome& quick) {
    // The step count and the devices met must agree too, so a shortcut has to account for the
    // cells it skips and not just land in the right place.
    EXPECT_EQ(full.result, quick.result);
    EXPECT_STREQ(full.why, quick.why);
    EXPECT_EQ(full.blocksLeft, quick.blocksLeft);
    EXPECT_EQ(full.steps, quick.steps);
    EXPECT_EQ(full.met, quick.met);
    // A fatal check, because the loop indexes both lists. Pieces are paired by index, so the two
    // outcomes must also list them in the same order.
    ASSERT_EQ(full.position.pieces.size(), quick.position.pieces.size());
    for (size_t i = 0; i < full.position.pieces.size(); ++i) {
        const ModelPiece& a = full.position.pieces[i];
        const ModelPiece& b = quick.position.pieces[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.colourless, b.colourless);
        EXPECT_EQ(a.cell, b.cell);
        EXPECT_EQ(a.lastSand, b.lastSand);
    }
}

}  // namespace

TEST(BoardModel, SwipesEndAsTheGameEndsThem) {
    // Columns count from 0. In the first case P slides from 1 to 2 and stops, while the block it
    // hits runs from 3 to 5. Several cases work as pairs: the same row with O is Stuck with one
    // block left but Rest with two, and the lock door lets g out only while r stands on the button
    // in row 1. In the RRL case P stops on the sand at 3, goes on to 5, then passes back over that
    // sand to 1.
    const std::vector<Case> cases = {
        {"PushedBlockSlidesTheSwipedBlockStops",
         {"#######", "#P.r..#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#.P..b#", "#######"}},
        {"MomentumPassesAlongARow",
         {"#########", "#P.r.g..#", "#########"},
         {},
         "R",
         SwipeResult::Rest,
         {"#########", "#.P.b..b#", "#########"}},
        {"TheLastBlockLeavesThroughADoor",
         {"#######", "#P.r..D", "#######"},
         {},
         "R",
         SwipeResult::Won,
         {}},
        {"TheSwipedBlockDiesInADoor", {"#####", "#P..D", "#####"}, {}, "R", SwipeResult::Dead, {}},
        {"ABlockDiesOnASpike",
         {"#######", "#P.r..X", "#.g...#", "#######"},
         {},
         "R",
         SwipeResult::Dead,
         {}},
        {"AFinalPushThatFallsShortIsStuck",
         {"########", "#P.r.O.D", "########"},
         {},
         "R",
         SwipeResult::Stuck,
         {}},
        {"AFinalPushSeesADoorBehindAWall",
         {"#########", "#P.r.#..D", "#########"},
         {},
         "R",
         SwipeResult::Stuck,
         {}},
        {"TwoBlocksLeftIsNoFinalPush",
         {"########", "#P.r.O.D", "#g.....#", "########"},
         {},
         "R",
         SwipeResult::Rest,
         {"########", "#.P.bO.D", "#b.....#", "########"}},
        {"ASpringTurnsThePieceFromItsOwnCell",
         {"#######", "#.....#", "#P...^#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#...P.#", "#....^#", "#######"}},
        {"ASpringTurnIntoAWallStops",
         {"#######", "#P..^.#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#..P^.#", "#######"}},
        {"ASpringTurnPushesABlock",
         {"#######", "#..r..#", "#.....#", "#P.^..#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#.Pb..#", "#.....#", "#..^..#", "#######"}},
        {"SpringsFacingEachOtherStopAPieceForGood",
         {"#######", "#P.><.#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#.P><.#", "#######"}},
        {"ACrateMovesOneCellPerPush",
         {"########", "#P..W..#", "########"},
         {},
         "R",
         SwipeResult::Rest,
         {"########", "#..P.W.#", "########"}},
        {"ACrateFallsIntoADoor",
         {"#######", "#P..WD#", "#r...##", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#..P.D#", "#b...##", "#######"}},
        {"ACratePushedFromTheNextCellMovesOneCell",
         {"#######", "#PW...#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#P.W..#", "#######"}},
        {"TwoSwipedBlocksStopAtEachOther",
         {"#######", "#P.P..#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#...PP#", "#######"}},
        {"SandStopsASlide",
         {"#######", "#P....#", "#######"},
         {".......", "...~...", "......."},
         "R",
         SwipeResult::Rest,
         {"#######", "#..P..#", "#######"}},
        {"ThePieceLeavesItsRecordedSandAndPassesOverIt",
         {"#######", "#P....#", "#######"},
         {".......", "...~...", "......."},
         "RRL",
         SwipeResult::Rest,
         {"#######", "#P....#", "#######"}},
        {"AWallBumpOnSandForgetsTheSandAndTheNextSlideStopsOnItAgain",
         {"#######", "#P....#", "#######"},
         {".......", "..~~...", "......."},
         "RURL",
         SwipeResult::Rest,
         {"#######", "#.P...#", "#######"}},
        {"ARecordedSandDoesNotHideTheWallBeyond",
         {"####", "#P.#", "####"},
         {"....", "..~.", "...."},
         "RR",
         SwipeResult::Rest,
         {"####", "#.P#", "####"}},
        {"ABlockOnSandItHasNotRecordedStopsThere",
         {"#######", "#P.r..#", "#######"},
         {".......", "...~...", "......."},
         "R",
         SwipeResult::Rest,
         {"#######", "#.Pb..#", "#######"}},
        {"ABlockOnUnrecordedSandStopsThereAndLeavesAtTheNextPush",
         {"#######", "#Pr...#", "#######"},
         {".......", "..~....", "......."},
         "RR",
         SwipeResult::Rest,
         {"#######", "#P...b#", "#######"}},
        {"AnAdjacentRowPushedFromRestPassesThePushOnOnce",
         {"#######", "#Prg..#", "#######"},
         {},
         "R",
         SwipeResult::Rest,
         {"#######", "#Pb..b#", "#######"}},
        {"ABlockLeavesThroughALockDoorHeldOpen",
         {"###L###", "#....r#", "#..g..#", "#.....#", "#..P..#", "#######"},
         {".......", "....._.", ".......", ".......", ".......", "......."},
         "U",
         SwipeResult::Rest,
         {"###L###", "#....b#", "#.....#", "#..P..#", "#.....#", "#######"}},
        {"AClosedLockDoorIsAWall",
         {"###L###", "#.....#", "#..g.r#", "#.....#", "#..P..#", "#######"},
         {".......", "....._.", ".......", ".......", ".......", "......."},
         "U",
         SwipeResult::Rest,
         {"###L###", "#..b..#", "#....b#", "#..P..#", "#.....#", "#######"}},
        {"ALockDoorMetWhileItTurnsIsARace",
         {"#######", "#P.r..L", "#######"},
         {".......", "..._...", "......."},
         "R",
         SwipeResult::TimingDependent,
         {}},
        {"ALetThroughPushOutOfTheLastButOneBlockLeavesInputOn",
         {"########", "DrPg...#", "#......#", "########"},
         {},
         "L",
         SwipeResult::Rest,
         {"########", "D.Pb...#", "#......#", "########"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played played = Play(Level(c.board, c.floor), c.swipes);
        EXPECT_EQ(played.last.result, c.result)
            << "found " << SwipeResultName(played.last.result) << ": " << played.last.why;
        // Each case that ends in something other than Rest leaves its rows empty, so for those
        // only the result counts.
        if (!c.after.empty()) {
            EXPECT_EQ(played.rows, c.after);
        }
    }
}

// The key identifies a position for the search, so positions that play alike must share one. Here
// r and g differ in colour only.
TEST(BoardModel, PiecesOfOneKindAreInterchangeableButNotTheirSand) {
    const BoardModel model(Level({"#######", "#P.r.g#", "#######"}));
    ModelPosition a = model.Start(), b = model.Start();
    // Trades cells 10 and 12, the places of the two blocks. The keys can match only if entries 0
    // and 1 are those blocks and not P, so the test depends on the order in which Start lists the
    // pieces.
    std::swap(a.pieces[0].cell, a.pieces[1].cell);
    EXPECT_EQ(a.Key(), b.Key());
    // Cell 0 is a wall corner and this board has no sand; the value only has to differ from the
    // one at the start.
    b.pieces[0].lastSand = 0;
    EXPECT_NE(a.Key(), b.Key());
}

TEST(BoardModel, SeveralSwipedBlocksMoveTogetherAndPushesBetweenThemAreRaces) {
    const LevelFile level = Level({"#######", "#P....#", "#..P..#", "#..r..#", "#######"});
    EXPECT_EQ(Play(level, "R").rows,
              (std::vector<std::string>{"#######", "#....P#", "#....P#", "#..b..#", "#######"}));
    // Swiped down, the P in column 3 pushes r from the next cell while the other P is still
    // sliding down column 1. The model must report the race instead of choosing an order.
    EXPECT_EQ(Play(level, "D").last.result, SwipeResult::TimingDependent);
}

TEST(Solver, FindsTheFewestSwipes) {
    // R takes P along the bottom row to column 4, where the wall at 5 stops it under the block. U
    // then drives the block up through the door at the top.
    const Solution s = Solve(BoardModel(
        Level({"####D####", "#.......#", "#...r...#", "#.......#", "#P...#..#", "#########"})));
    ASSERT_TRUE(s.solvable) << s.reason;
    EXPECT_EQ(s.par, 2);
    EXPECT_EQ(SwipeText(s.swipes), "R U");
    EXPECT_GT(s.positions, 1u);
}

TEST(Solver, SaysWhyALevelCannotBeWon) {
    struct Reason {
        std::vector<std::string> board;
        const char* reason;
    } reasons[] = {
        {{"#####", "#P..D", "#####"}, "the level has no block"},
        {{"#####", "#.r.D", "#####"}, "the level has no swiped block"},
        {{"#####", "#Pr.#", "#####"}, "the level has no door"},
        {{"######", "#P.r.#", "#....#", "##D###"}, "no block can reach a door"},
        {{"#######", "#P.rO.D", "#######"}, "no block can reach a door"},
    };
    // The first three boards each lack one thing a win needs; the last two have them all but no
    // way through. Reasons are compared word for word, so rewording one means changing it here.
    for (const Reason& r : reasons) {
        const Solution s = Solve(BoardModel(Level(r.board)));
        EXPECT_FALSE(s.solvable);
        // Row 1 is printed because two boards share a reason and the text alone would not tell
        // which one failed.
        EXPECT_EQ(s.reason, r.reason) << r.board[1];
    }
}

TEST(Solver, RacesAreNeverPartOfASolutionButAreCounted) {
    // Swiping left at once meets the lock door while it opens; going round first does not.
    const Solution s = Solve(BoardModel(Level({"##D####", "L.r.P.#", "#O....#", "#######"},
                                              {".......", "..._...", ".......", "......."})));
    ASSERT_TRUE(s.solvable) << s.reason;
    // D drops P to row 2, L slides it to column 2 against the O, and U pushes r out through the
    // door above. Swiping L first would cross the button and send r at the lock door.
    EXPECT_EQ(SwipeText(s.swipes), "D L U");
    EXPECT_GT(s.timingDependent, 0u);
    // Searching backwards from position 0 can match only there, so this is a starts-with test that
    // leaves the rest of the message free.
    EXPECT_EQ(s.timingExample.rfind("at the start, swipe L: ", 0), 0u) << s.timingExample;
}

TEST(BoardModel, TheLoneSlideShortcutEndsEverySwipeAsTheStepsDo) {
    struct Board {
        const char* name;
        std::vector<std::string> board, floor;
    };
    const std::vector<Board> boards = {
        {"StonesAndBlocks",
         {"########", "#P..O..#", "#..r...#", "#O...g.#", "#...O..#", "#.b....D", "########"},
         {}},
        {"SandAndButtons",
         {"###L####", "#P.....#", "#..r.O.#", "#......#", "#.g....#", "########"},
         {"........", "..~.....", "....._..", "...~....", "........", "........"}},
        {"SpringsSpikesAndCrates",
         {"########", "#P..>..#", "#.W....X", "#..r.v.#", "#O.....#", "#....g.D", "########"},
         {}},
        {"TwoSwipedBlocks",
         {"########", "#P....O#", "#..r...#", "#.P....#", "#....g.D", "########"},
         {}},
    };
    const Direction directions[] = {Direction::Up, Direction::Down, Direction::Left,
                                    Direction::Right};
    for (const Board& b : boards) {
        SCOPED_TRACE(b.name);
        const BoardModel model(Level(b.board, b.floor));
        // The false turns the shortcut off for the reference resolver. Both are reused for every
        // position, so anything left over from an earlier run would show up as a difference as
        // well.
        SwipeResolver full(model, false), quick(model);
        std::deque<ModelPosition> queue{model.Start()};
        std::set<std::string> seen{queue.front().Key()};
        while (!queue.empty()) {
            // Copied, since pop_front destroys the element a reference would point to.
            const ModelPosition from = queue.front();
            queue.pop_front();
            // Set once for four runs, so each Run has to start from this position and not from
            // where the previous direction ended.
            full.From(from);
            quick.From(from);
            for (Direction d : directions) {
                const SwipeOutcome& a = full.Run(d);
                ExpectSame(a, quick.Run(d));
                // Every outcome is compared, but only resting ones are explored further. The key
                // is stored when a position is queued, so each is expanded once and the loop ends.
                // Following the full resolver keeps a wrong shortcut from steering the search.
                if (a.result == SwipeResult::Rest && seen.insert(a.position.Key()).second)
                    queue.push_back(a.position);
            }
        }
        EXPECT_GT(seen.size(), 10u);  // the board was explored, not given up at once
    }
}

}  // namespace slidegate
