// LevelFile: reading a level file, and the place and words of every fault it reports.
#include "game/board/LevelFile.h"

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/board/BoardLegend.h"

using namespace slidegate;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// Every kind of piece that carries a facing or a lock: a door facing its one open neighbour,
// a spike with three that is given its facing, a spring, and one lock door that both buttons
// open because the file has no "locks".
constexpr const char* kEverything = R"({
  "format": 1,
  "name": "Everything once",
  "timeCountDown": 60,
  "cellSize": 2,
  "playerSkin": "blue",
  "par": 4,
  "board": [
    "#####D#",
    "#P.r..#",
    "D..^.X#",
    "#.W..LO",
    "#######"
  ],
  "floor": [
    ".......",
    "..~....",
    "._.....",
    "...._..",
    "......."
  ],
  "pieces": {
    "5,2": { "facing": "left" },
    "3,1": { "skin": "", "moveDuration": 0.25 }
  }
})";

}  // namespace

TEST(LevelFileTest, AValidLevelHasItsSizesLayersFacingsAndLocks) {
    LevelParse parse = ParseLevelFile(kEverything, "everything.json");
    // The errors are checked before the level is dereferenced, and an unexpected fault is printed
    // with its text. The reader gives a level only when the error list is empty.
    ASSERT_THAT(parse.errors, ElementsAreArray<std::string>({}));
    ASSERT_TRUE(parse.level);
    const LevelFile& level = *parse.level;
    EXPECT_EQ(level.format, 1);
    EXPECT_EQ(level.name, "Everything once");
    EXPECT_EQ(level.timeCountDown, 60);
    EXPECT_FLOAT_EQ(level.cellSize, 2);
    EXPECT_EQ(level.playerSkin, "blue");
    EXPECT_EQ(level.par, 4);
    EXPECT_EQ(level.cols, 7);
    EXPECT_EQ(level.rows, 5);
    EXPECT_EQ(level.board[2], "D..^.X#");
    EXPECT_EQ(BoardLegend(level.BoardAt(1, 1)).piece, BoardPiece::Player);
    EXPECT_EQ(FloorLegend(level.FloorAt(2, 1)).piece, FloorPiece::Sand);
    // One step past each edge: column -1 and column 7 (cols is 7), row -1 and row 5 (rows is 5).
    // BoardAt and FloorAt must answer these with a character that means Nothing, so a caller can
    // look at a border cell's neighbours without checking the range first.
    for (auto [col, row] : {std::pair{-1, 0}, {7, 0}, {0, -1}, {0, 5}}) {
        EXPECT_EQ(BoardLegend(level.BoardAt(col, row)).piece, BoardPiece::Nothing);
        EXPECT_EQ(FloorLegend(level.FloorAt(col, row)).piece, FloorPiece::Nothing);
    }

    // Keys are column, row, with row 0 at the top, so Down means towards a higher row even though
    // its vector has y = -1. The door at 5,0 has its open neighbour at 5,1 and therefore faces
    // Down. The lock door at 5,3 stands inside the board and has no entry; the map is compared
    // whole, so an extra one would fail.
    std::map<LevelCell, Direction> facings = {
        {{5, 0}, Direction::Down},   // door in the top wall
        {{0, 2}, Direction::Right},  // door in the left wall
        {{3, 2}, Direction::Up},     // spring '^'
        {{5, 2}, Direction::Left},   // spike, as "pieces" says
    };
    EXPECT_EQ(level.facings, facings);

    // Without "locks" the single lock door is paired with every button, one link per button. The
    // links follow the floor from the top row down: 1,2 comes before 4,3.
    ASSERT_EQ(level.locks.size(), 2u);
    EXPECT_EQ(level.locks[0].button, (LevelCell{1, 2}));
    EXPECT_EQ(level.locks[1].button, (LevelCell{4, 3}));
    for (const LockLink& lock : level.locks)
        EXPECT_EQ(lock.door, (LevelCell{5, 3}));

    ASSERT_EQ(level.pieces.size(), 2u);
    const PieceOverride& block = level.pieces.at({3, 1});
    EXPECT_EQ(block.skin, "");
    // A member left out of an entry stays nullopt, which keeps "not given" apart from a given
    // value.
    EXPECT_EQ(block.facing, std::nullopt);
    EXPECT_EQ(block.moveDuration, 0.25f);
    // The facing stays in the override as well as being entered in level.facings above, so the two
    // must agree.
    EXPECT_EQ(level.pieces.at({5, 2}).facing, Direction::Left);
}

// Each lock door here is in the border with one open neighbour, on its inner side, and gets its
// facing from that, as an ordinary door does. For 2,0 the neighbour is 2,1, hence Down; for 4,2 it
// is 3,2, hence Left. With four lock doors the file has to pair them through "locks".
TEST(LevelFileTest, ALockDoorInAWallOpensIntoTheBoard) {
    LevelParse parse = ParseLevelFile(R"({"format":1,"timeCountDown":60,
        "board":["##L##","#...#","L.P.L","#...#","##L##"],
        "floor":[".....","._._.",".....","._._.","....."],
        "locks":[{"button":[1,1],"door":[2,0]},{"button":[3,1],"door":[0,2]},
                 {"button":[1,3],"door":[4,2]},{"button":[3,3],"door":[2,4]}]})",
                                      "locks.json");
    // The message is built only when the assertion fails, so front() is not called on the empty
    // list of a good parse. It relies on a refused level having at least one error.
    ASSERT_TRUE(parse.level) << parse.errors.front();
    const std::map<LevelCell, Direction> facings = {{{2, 0}, Direction::Down},
                                                    {{0, 2}, Direction::Right},
                                                    {{4, 2}, Direction::Left},
                                                    {{2, 4}, Direction::Up}};
    EXPECT_EQ(parse.level->facings, facings);
}

// The two links are written against reading order: button 3,1 comes first although 1,1 stands
// before it on the floor. A reader that sorted the links, or paired the nearest button and door by
// itself, would fail the checks on level.locks.
TEST(LevelFileTest, LeftOutMembersTakeTheirDefaultsAndLocksPairAsWritten) {
    LevelParse parse = ParseLevelFile(R"({
  "format": 1,
  "timeCountDown": 45,
  "board": [
    "#######",
    "#P.L.L#",
    "#######"
  ],
  "floor": [
    ".......",
    "._._...",
    "......."
  ],
  "locks": [{"button": [3, 1], "door": [5, 1]}, {"button": [1, 1], "door": [3, 1]}]
})",
                                      "defaults.json");
    ASSERT_THAT(parse.errors, ElementsAreArray<std::string>({}));
    const LevelFile& level = *parse.level;
    EXPECT_EQ(level.name, "");
    EXPECT_FLOAT_EQ(level.cellSize, 1);
    EXPECT_EQ(level.playerSkin, "yellow");
    // Par has no default number: nullopt tells a level without a par from one that states it.
    EXPECT_EQ(level.par, std::nullopt);
    EXPECT_TRUE(level.pieces.empty());
    ASSERT_EQ(level.locks.size(), 2u);
    EXPECT_EQ(level.locks[0].button, (LevelCell{3, 1}));
    EXPECT_EQ(level.locks[0].door, (LevelCell{5, 1}));
    EXPECT_EQ(level.locks[1].button, (LevelCell{1, 1}));
    EXPECT_EQ(level.locks[1].door, (LevelCell{3, 1}));

    LevelParse plain = ParseLevelFile(
        R"({"format": 1, "timeCountDown": 45, "board": ["###", "#P#", "###"]})", "plain.json");
    ASSERT_THAT(plain.errors, ElementsAreArray<std::string>({}));
    // A missing floor is filled in with plain cells to the board's size, here three rows of three,
    // so FloorAt has a row to read for each board row.
    EXPECT_EQ(plain.level->floor, (std::vector<std::string>{"...", "...", "..."}));
}

TEST(LevelFileTest, EachFaultIsReportedAtItsPlaceInTheFile) {
    // The object is level 1 and the first bracket, in column 10, is level 2. Level 33, the first
    // beyond the limit of 32, is therefore the bracket in column 41, where the fault is expected.
    // The string is a local declared before the table because its case keeps only the c_str()
    // pointer.
    std::string deep = R"({"name": )" + std::string(40, '[') + std::string(40, ']') + "}";
    struct Case {
        const char* what;
        const char* text;
        // The whole expected list, in order of place in the file. A missing member has no place of
        // its own and is put at 1:1, the start of the object, so it comes before a wrong format at
        // 2:13.
        std::vector<std::string> errors;
    } cases[] = {
        {"unknown character",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "#PQrD",
    "#####"
  ]
})",
         {"t.json:6:8: unknown board character 'Q' at cell 2,1"}},

        {"escapes and non-ASCII characters are one column each",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "\u0023éQrD",
    "#####"
  ]
})",
         {"t.json:6:12: unknown board character U+00E9 at cell 1,1",
          "t.json:6:13: unknown board character 'Q' at cell 2,1"}},

        {"unequal rows",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "#PrD#",
    "####"
  ]
})",
         {"t.json:7:5: board row 2 has 4 characters, row 0 has 5"}},

        {"door with two open neighbours",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "######",
    "#PrD.#",
    "######"
  ]
})",
         {"t.json:6:9: door at cell 3,1 has two open neighbours; give \"facing\""}},

        {"door with none",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "#Pr#D",
    "#####"
  ]
})",
         {"t.json:6:10: door at cell 4,1 has no open neighbour; give \"facing\""}},

        {"spike with three",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "#.X.#",
    "#P.r#",
    "#####"
  ]
})",
         {"t.json:6:8: spike at cell 2,1 has three open neighbours; give \"facing\""}},

        {"line off the board, reported once at its last cell",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "#Pr.D",
    "#... ",
    "#####"
  ]
})",
         {"t.json:7:9: a piece sliding right leaves the board at cell 3,2"}},

        {"line off the edge where the wall has a gap",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "##.##",
    "#Pr.D",
    "#####"
  ]
})",
         {"t.json:5:8: a piece sliding up leaves the board at cell 2,0"}},

        {"unknown member",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "colour": "red",
  "board": ["###", "#P#", "###"]
})",
         {"t.json:4:3: unknown member \"colour\""}},

        {"wrong types",
         R"({
  "format": 1,
  "timeCountDown": "60",
  "name": 7,
  "board": "#PrD"
})",
         {"t.json:3:20: timeCountDown must be a whole number of seconds above 0, found \"60\"",
          "t.json:4:11: name must be a string, found 7",
          "t.json:5:12: board must be an array of rows (strings), found \"#PrD\""}},

        {"an object is shown as written, a repeated key where it is first written",
         R"({
  "format": 1,
  "timeCountDown": {"b": 1, "a": 2, "b": null},
  "board": ["###", "#P#", "###"]
})",
         {"t.json:3:20: timeCountDown must be a whole number of seconds above 0, found "
          "{\"b\":null,\"a\":2}"}},

        {"missing and repeated members, wrong format",
         R"({
  "format": 2,
  "board": ["###", "#P#", "###"],
  "board": ["###", "#P#", "###"]
})",
         {"t.json:1:1: missing member \"timeCountDown\"", "t.json:2:13: format must be 1, found 2",
          "t.json:4:3: member \"board\" is given twice"}},

        {"lock without button",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "######",
    "#P.rL#",
    "######"
  ]
})",
         {"t.json:6:10: lock door at cell 4,1 has no button"}},

        {"button without lock",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "#PrD#",
    "#####"
  ],
  "floor": [
    ".....",
    "._...",
    "....."
  ]
})",
         {"t.json:11:7: button at cell 1,1 opens no lock door"}},

        {"locks cell not L",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "######",
    "#P.rL#",
    "######"
  ],
  "floor": [
    "......",
    ".._...",
    "......"
  ],
  "locks": [{"button": [2, 1], "door": [3, 1]}]
})",
         {"t.json:6:10: lock door at cell 4,1 has no button",
          "t.json:14:40: locks entry 0: door cell 3,1 holds 'r', not a lock door 'L'"}},

        {"several lock doors and no locks",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": ["######", "#PL.L#", "######"],
  "floor": ["......", "..._..", "......"]
})",
         {"t.json:4:26: lock door at cell 2,1 has no button; with several lock doors give "
          "\"locks\"",
          "t.json:4:28: lock door at cell 4,1 has no button; with several lock doors give "
          "\"locks\"",
          "t.json:5:27: button at cell 3,1 opens no lock door; with several lock doors give "
          "\"locks\""}},

        {"pieces entries",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": ["####", "#PrD", "####"],
  "pieces": {
    "3;1": {},
    "9,1": {},
    "3,1": { "facing": "north" },
    "2,1": { "facing": "up", "skin": "gold", "moveDuraton": 1 },
    "0,0": 5
  }
})",
         {"t.json:6:5: pieces key \"3;1\" is not a cell \"col,row\"",
          "t.json:7:5: pieces cell 9,1 is outside the board (4 columns, 3 rows)",
          "t.json:8:24: pieces entry 3,1: facing must be up, down, left or right, found \"north\"",
          "t.json:9:14: pieces entry 2,1: facing is for a door or spike, the cell holds 'r'",
          "t.json:9:38: pieces entry 2,1: skin must be a colour name or \"\", found \"gold\"",
          "t.json:9:46: pieces entry 2,1: unknown member \"moveDuraton\"",
          "t.json:10:12: pieces entry 0,0: must be an object, found 5"}},

        {"invalid JSON",
         R"({
  "format": 1,
  "timeCountDown": 60,
}
)",
         {"t.json:4:1: invalid JSON: syntax error while parsing object key - unexpected '}'; "
          "expected string literal"}},

        {"nested too deep",
         deep.c_str(),
         {"t.json:1:41: arrays and objects nested more than 32 deep"}},

        {"not an object", "[1, 2]", {"t.json:1:1: a level must be a JSON object, found [1,2]"}},

        {"timeCountDown 0",
         R"({
  "format": 1,
  "timeCountDown": 0,
  "board": ["###", "#P#", "###"]
})",
         {"t.json:3:20: timeCountDown must be a whole number of seconds above 0, found 0"}},

        {"floor of another size",
         R"({
  "format": 1,
  "timeCountDown": 60,
  "board": [
    "#####",
    "#PrD#",
    "#####"
  ],
  "floor": [
    ".....",
    "...."
  ]
})",
         {"t.json:9:12: floor has 2 rows, board has 3",
          "t.json:11:5: floor row 1 has 4 characters, board rows have 5"}},
    };
    // Several cases also fix how much is reported. The gap in row 2 gives one fault at the last
    // cell a slide can reach, 3,2, not one for each cell on the way. The "pieces" case lists seven
    // faults from one file, so a bad entry must not stop the reading of the next one. Broken JSON
    // and too deep nesting give a single fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelParse parse = ParseLevelFile(c.text, "t.json");
        // Compares the complete list, so an extra follow-on fault fails a case just as a missing
        // one does.
        EXPECT_THAT(parse.errors, ElementsAreArray(c.errors));
        // A single fault is enough to withhold the level; no half-read level is handed out.
        EXPECT_FALSE(parse.level);
    }
}

TEST(LevelFileTest, TheStarterLevelsAreValidAndUseOnlyWhatIsUnlocked) {
    for (int n = 1; n <= 5; ++n) {
        std::string path = "assets/Levels/" + std::to_string(n) + ".json";
        SCOPED_TRACE(path);
        // The source directory is put in front only for opening the file, so the test does not
        // depend on the working directory. The parser gets the short path, which then heads its
        // error messages.
        std::ifstream file(std::string(SLIDEGATE_SOURCE_DIR) + "/" + path);
        // ASSERT leaves the whole test, not just this turn of the loop, so a level that cannot be
        // opened or parsed also ends the check of the later ones.
        ASSERT_TRUE(file) << "cannot open " << path;
        std::stringstream text;
        text << file.rdbuf();
        LevelParse parse = ParseLevelFile(text.str(), path);
        ASSERT_THAT(parse.errors, ElementsAreArray<std::string>({}));
        const LevelFile& level = *parse.level;
        EXPECT_FALSE(level.name.empty());
        EXPECT_GE(level.timeCountDown, 45);
        // Crates, springs, spikes, sand and locks come later in the campaign; stones at 4.
        std::set<BoardPiece> allowed = {BoardPiece::Wall,  BoardPiece::Floor, BoardPiece::Player,
                                        BoardPiece::Block, BoardPiece::Door,  BoardPiece::Nothing};
        // The set is rebuilt for each level, so a stone in levels 1 to 3 fails while 4 and 5 may
        // have them.
        if (n >= 4) allowed.insert(BoardPiece::Stone);
        for (const std::string& row : level.board)
            for (char c : row)
                EXPECT_TRUE(allowed.contains(BoardLegend(c).piece)) << row;
        // Sand and buttons are floor pieces, so the board check above cannot see them; here each
        // floor cell must be plain.
        for (const std::string& row : level.floor)
            for (char c : row)
                EXPECT_EQ(FloorLegend(c).piece, FloorPiece::Plain) << row;
    }
}

TEST(LevelFileTest, SizesThatWouldTakeTheMachineDownAreRefused) {
    // Builds a level as one line of JSON. The extra text goes in front of "board" and has to bring
    // its own trailing comma. Rows are put between quotes unescaped, so they must not contain
    // quotes or backslashes.
    const auto level = [](const std::vector<std::string>& rows, const std::string& extra = "") {
        std::string text = R"({"format":1,"timeCountDown":60,)" + extra + R"("board":[)";
        for (std::size_t r = 0; r < rows.size(); ++r)
            text += (r ? "," : "") + ("\"" + rows[r] + "\"");
        return text + "]}";
    };
    // A small board with nothing wrong in it, so that in the cases using it the size under test is
    // the reason for the refusal.
    const std::vector<std::string> small = {"###", "#P#", "###"};
    struct Case {
        const char* what;
        std::string text;
        // Only a part of the message, since some messages also hold a place or a byte count that
        // is not worth fixing here.
        const char* error;
    } cases[] = {
        {"a huge cell size", level(small, R"("cellSize":1000,)"),
         "cellSize must be a number from 0.1 to 4, found 1000"},
        {"a tiny cell size", level(small, R"("cellSize":0.001,)"), "cellSize must be a number"},
        {"too many rows", level(std::vector<std::string>(300, "#")),
         "board has 300 rows; a board has at most 256"},
        {"a row of two million characters", level({"###", std::string(2'000'000, '.'), "###"}),
         "board row 1 is wider than a board's 256 columns"},
        {"too many cells", level(std::vector<std::string>(200, std::string(200, '#'))),
         "a board has at most 256 columns and 32767 cells in all"},
        {"a file over 4 MB", level(small) + std::string(5 * 1024 * 1024, ' '),
         "bytes; a level file has at most 4194304"},
    };
    // Each limit is passed on its own where possible. The 200 by 200 board stays under 256 both
    // ways, but its 40,000 cells exceed 32,767. The large file is a good small level followed by 5
    // MB of spaces, which JSON allows, so only its length in bytes can refuse it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelParse parse = ParseLevelFile(c.text, "t.json");
        EXPECT_FALSE(parse.level);
        // Contains, not the exact list, because such inputs can break other rules too: the row of
        // two million characters is also unequal to its neighbours.
        EXPECT_THAT(parse.errors, Contains(HasSubstr(c.error)));
    }
}

TEST(LevelFileTest, AHundredThousandMembersAreEachReported) {
    // A hostile file of a MB or more: its reading must not grow with the square of its members
    // (such a file once took minutes), and every bad member is still named where it is.
    const auto level = [](const std::string& extra) {
        // The extra members go last, behind 65 fixed characters, so they begin in column 66. The
        // "pieces" opening adds 10 characters and gives 76; the opening of entry 1,1 adds 7 more
        // and gives 83. Changing this prefix moves the columns expected below.
        return R"({"format":1,"timeCountDown":60,"board":["#####","#PrD#","#####"],)" + extra + "}";
    };
    // Joins n members with commas, none after the last, since a trailing comma is invalid JSON and
    // would replace all the expected faults with one.
    const auto members = [](int n, const std::function<std::string(int)>& member) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += (i ? "," : "") + member(i);
        return text;
    };
    // The index makes each key different; equal keys would be reported as given twice instead.
    const auto junk = [](int i) { return "\"k" + std::to_string(i) + "\":0"; };
    // Row 9 is outside the three-row board whatever the column, so even the low indexes, such as
    // 0,9, are faults.
    const auto outside = [](int i) { return "\"" + std::to_string(i) + ",9\":{}"; };
    struct Case {
        const char* what;
        std::string text;
        std::size_t errors;
        // The first message is compared whole, with its place. The last is compared by its ending
        // only, which spares working out a column far along the line.
        std::string first, last;
    } cases[] = {
        {"unknown members of the level", level(members(100'000, junk)), 100'000,
         "t.json:1:66: unknown member \"k0\"", "unknown member \"k99999\""},
        {"pieces outside the board", level(R"("pieces":{)" + members(100'000, outside) + "}"),
         100'000, "t.json:1:76: pieces cell 0,9 is outside the board (5 columns, 3 rows)",
         "pieces cell 99999,9 is outside the board (5 columns, 3 rows)"},
        {"unknown members of a piece",
         level(R"("pieces":{"1,1":{)" + members(100'000, junk) + "}}"), 100'000,
         "t.json:1:83: pieces entry 1,1: unknown member \"k0\"",
         "pieces entry 1,1: unknown member \"k99999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelParse parse = ParseLevelFile(c.text, "t.json");
        EXPECT_FALSE(parse.level);
        // Exactly one fault per member: none dropped by a cap and none added by the rest of the
        // level. It is an ASSERT because front() and back() below need a list that is not empty.
        ASSERT_EQ(parse.errors.size(), c.errors);
        EXPECT_EQ(parse.errors.front(), c.first);
        EXPECT_THAT(parse.errors.back(), ::testing::EndsWith(c.last));
    }
}
