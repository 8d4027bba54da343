// `slidegate solve` and `slidegate check-levels` as a designer runs them: answers, exit
// codes, the JSON object, par written into a file without disturbing its layout.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/commands/SolveCommand.h"
#include "tests/app/RunSlidegate.h"

namespace fs = std::filesystem;
using slidegate::apptest::CliRun;
using slidegate::apptest::Slidegate;

namespace {

// Most tests write small levels into a temporary folder, run the built binary on them and check
// its exit status and output. For solve, status 0 means solved, 1 a level that cannot be won and 2
// a file that could not be used as a level. Write and Board prepare the input, and Read fetches
// what a command wrote. kTwoSwipes serves both as a good level and, being spread over several
// lines, as a layout that must survive an edit. WithPar is tested directly on strings.
const char* kTwoSwipes = R"({
  "format": 1,
  "name": "Round the corner",
  "timeCountDown": 60,
  "board": [
    "####D####",
    "#.......#",
    "#...r...#",
    "#.......#",
    "#P...#..#",
    "#########"
  ]
}
)";

struct SolveCommandTest : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's folder. Within
    // one process the tests take turns and TearDown deletes the folder, so names such as 2.json
    // can be used again.
    fs::path dir = fs::temp_directory_path() / ("slidegate-solve-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a command opens it.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // `extra` is pasted in front of the board member as it stands, so unless it is empty it must
    // end with a comma, as "par":1, does. `rows` must already hold quoted strings with commas
    // between them.
    static std::string Board(const std::string& rows, const std::string& extra = "") {
        return R"({"format":1,"timeCountDown":60,)" + extra + R"("board":[)" + rows + "]}";
    }
    std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(SolveCommandTest, PrintsTheFewestSwipesAndOneSolution) {
    CliRun out = Slidegate("solve " + Write("2.json", kTwoSwipes).string());
    EXPECT_EQ(out.status, 0) << out.out;
    // The wall in column 5 of the bottom row stops P in column 4, the column of both r and D, so
    // the swipe up then has all three in one line.
    EXPECT_NE(out.out.find("2.json: 2 swipes: R U\n"), std::string::npos) << out.out;
    EXPECT_NE(out.out.find(" positions explored in "), std::string::npos) << out.out;
}

TEST_F(SolveCommandTest, JsonIsOneObject) {
    CliRun out = Slidegate("solve --json " + Write("2.json", kTwoSwipes).string());
    EXPECT_EQ(out.status, 0);
    // The match stops before the number of positions, so a solver that explores more or fewer
    // still passes; the prefix does fix the order of the members.
    EXPECT_EQ(out.out.rfind(R"({"solvable":true,"par":2,"solution":"R U","positions":)", 0), 0u)
        << out.out;
    EXPECT_NE(out.out.find(R"(,"seconds":)"), std::string::npos) << out.out;
}

TEST_F(SolveCommandTest, ALevelThatCannotBeWonExitsOneWithTheReason) {
    // The first three boards each lack one needed thing. The last has P, r and a door, so its
    // reason has to come from how the blocks can move.
    struct Case {
        std::string rows;
        const char* reason;
    } cases[] = {
        {R"("#####","#P..D","#####")", "the level has no block"},
        {R"("#####","#.r.D","#####")", "the level has no swiped block"},
        {R"("#####","#Pr.#","#####")", "the level has no door"},
        {R"("######","#P.r.#","#....#","##D###")", "no block can reach a door"},
    };
    for (const Case& c : cases) {
        CliRun out = Slidegate("solve " + Write("x.json", Board(c.rows)).string());
        EXPECT_EQ(out.status, 1) << out.out;
        EXPECT_NE(out.out.find(std::string("cannot be won: ") + c.reason), std::string::npos)
            << out.out;
        // This run reads the x.json written for the plain run just above, so both forms of output
        // must give the same reason for the same board.
        out = Slidegate("solve --json " + (dir / "x.json").string());
        EXPECT_EQ(out.out.rfind(std::string(R"({"solvable":false,"reason":")") + c.reason, 0), 0u)
            << out.out;
    }
}

TEST_F(SolveCommandTest, ABrokenFileGetsTheCompilerStyleErrorAndExitsTwo) {
    const fs::path file = Write("bad.json",
                                "{\"format\":1,\"timeCountDown\":60,\"board\":[\n"
                                "\"#####\",\n\"#PQ.D\",\n\"#####\"]}");
    CliRun out = Slidegate("solve " + file.string());
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.out.find(file.string() + ":3:4: unknown board character 'Q' at cell 2,1"),
              std::string::npos)
        << out.out;
    EXPECT_EQ(Slidegate("solve " + (dir / "missing.json").string()).status, 2);
}

TEST_F(SolveCommandTest, WriteParPutsTheParInTheFileKeepingItsLayout) {
    const fs::path file = Write("2.json", kTwoSwipes);
    CliRun out = Slidegate("solve --write-par " + file.string());
    EXPECT_EQ(out.status, 0) << out.out;
    std::string expected = kTwoSwipes;
    // The new line goes just before the board with the same two-space indent. Since the whole text
    // is compared, any other change to the file's spacing fails the test.
    expected.insert(expected.find("  \"board\""), "  \"par\": 2,\n");
    EXPECT_EQ(Read(file), expected);
}

TEST(WithPar, ReplacesOrAddsTheParMember) {
    // An existing par has just its number replaced. A missing one gets a line of its own before
    // the board's line, with that line's indent, whether tab or spaces and even when the board
    // comes first. A file on a single line has no such place, so par goes right after the opening
    // brace.
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"{\n  \"format\": 1,\n  \"timeCountDown\": 60,\n  \"par\": 9,\n  \"board\": []\n}",
         "{\n  \"format\": 1,\n  \"timeCountDown\": 60,\n  \"par\": 4,\n  \"board\": []\n}"},
        {"{\n\t\"timeCountDown\": 60,\n\t\"board\": []\n}",
         "{\n\t\"timeCountDown\": 60,\n\t\"par\": 4,\n\t\"board\": []\n}"},
        {"{\n    \"board\": [],\n    \"timeCountDown\": 60\n}",
         "{\n    \"par\": 4,\n    \"board\": [],\n    \"timeCountDown\": 60\n}"},
        {"{\"format\":1,\"timeCountDown\":60,\"board\":[]}",
         "{\"par\": 4, \"format\":1,\"timeCountDown\":60,\"board\":[]}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slidegate::WithPar(c.before, 4), c.after);
}

TEST_F(SolveCommandTest, CheckLevelsPassesGoodLevelsAndNamesEveryFault) {
    // This par agrees with the solver's answer, while 2.json has none at all; both count as ok, so
    // par is optional but must be right when given.
    Write("1.json", Board(R"("#########","#P..r...D","#########")", R"("par":1,)"));
    Write("2.json", kTwoSwipes);
    CliRun out = Slidegate("check-levels " + dir.string());
    EXPECT_EQ(out.status, 0) << out.out;
    EXPECT_NE(out.out.find("2 levels, 2 ok, 0 failed"), std::string::npos) << out.out;

    // Levels 1 and 2 stay in the folder and the next four add one fault each, which gives the 6
    // levels, 2 ok and 4 failed expected below.
    Write("3.json", Board(R"("#########","#P..r...D","#########")", R"("par":2,)"));
    Write("4.json", Board(R"("#####","#Pr.#","#####")"));
    Write("5.json", Board(R"("#####","#PQrD","#####")"));
    Write("6.json", Board(R"("##D####","L.r.P.#","#O....#","#######")",
                          R"("floor":[".......","..._...",".......","......."],)"));
    out = Slidegate("check-levels " + dir.string());
    // The status is 1 even though 5.json does not parse; solve gives 2 for a file like that.
    EXPECT_EQ(out.status, 1);
    for (const char* fault :
         {"par is 2 in the file, the fewest swipes are 1", "cannot be won: the level has no door",
          "unknown board character 'Q' at cell 2,1", "a swipe's outcome depends on timing",
          "6 levels, 2 ok, 4 failed"})
        EXPECT_NE(out.out.find(fault), std::string::npos) << fault << "\n" << out.out;
    EXPECT_LT(out.out.find("3.json"), out.out.find("4.json")) << "levels in number order";
}

TEST_F(SolveCommandTest, ReportAndPlotCarryEachLevelsDifficulty) {
    // The name tests two kinds of escaping: \" in the JSON stands for a plain quote, which the CSV
    // has to write as two quotes inside a quoted cell.
    Write("1.json", Board(R"("#######","X.P.r.D","#######")", R"("name":"Mind \"it\"",)"));
    Write("2.json", kTwoSwipes);
    const fs::path csv = dir / "levels.csv", png = dir / "curve.png", svg = dir / "curve.svg";
    CliRun out = Slidegate("check-levels " + dir.string() + " --report " + csv.string() +
                           " --plot " + png.string());
    EXPECT_EQ(out.status, 0) << out.out;
    EXPECT_NE(out.out.find("solutions  dead  branch"), std::string::npos) << out.out;
    const std::string rows = Read(csv);
    // The whole heading is compared from the first character, so renaming, adding or moving a
    // column fails here.
    EXPECT_EQ(rows.rfind("level,name,par,positions,shortest_solutions,dead_end_share,"
                         "branching,reachable,result\n",
                         0),
              0u)
        << rows;
    // The left swipe dies on the spike: one first swipe in four is a dead end.
    EXPECT_NE(rows.find("\n1,\"Mind \"\"it\"\"\",1,1,1,0.25,"), std::string::npos) << rows;
    EXPECT_NE(rows.find("\n2,\"Round the corner\",2,"), std::string::npos) << rows;
    EXPECT_EQ(Read(png).rfind("\x89PNG", 0), 0u);
    // The same option writes PNG bytes for a .png name and SVG text for a .svg name, so the file's
    // ending picks the format.
    EXPECT_EQ(Slidegate("check-levels " + dir.string() + " --plot " + svg.string()).status, 0);
    EXPECT_NE(Read(svg).find("<svg"), std::string::npos);
    // The same levels passed with status 0 above, so the 1 comes from the report alone. Its folder
    // "missing" was never made, and the command is expected to fail rather than create it.
    EXPECT_EQ(Slidegate("check-levels " + dir.string() + " --report " +
                        (dir / "missing" / "x.csv").string())
                  .status,
              1)
        << "a report that cannot be written is a failure";
}
