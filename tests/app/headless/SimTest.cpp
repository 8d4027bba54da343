// The headless runner refuses a broken level file with a compiler-style message and exit 2.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless/SimScript.h"
#include "app/session/DataDir.h"
#include "app/session/GameSession.h"
#include "tests/app/RunSlidegate.h"
#include "tests/sdk/LoopbackServer.h"

using slidegate::apptest::CliRun;
using slidegate::apptest::Slidegate;

namespace {

// Each test hands its input to the runner through one scratch file, which holds a level or a
// script as the test needs. The process id in its name keeps test processes running side by side
// from overwriting each other's input.
struct SimTest : ::testing::Test {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("slidegate-simtest-" + std::to_string(getpid()) + ".json");
    // Removing a path that does not exist is no error, so a test that never writes the file still
    // ends cleanly.
    void TearDown() override { std::filesystem::remove(file); }
    CliRun Sim(const std::string& level) {
        // The unnamed stream closes at the end of this statement, so the level is on disk before
        // the runner starts. Opening it truncates the file, so one case's level leaves nothing
        // behind for the next.
        std::ofstream(file) << level;
        return Slidegate("sim --quiet --level " + file.string());
    }
};

}  // namespace

// Lines and columns count from 1, cells from 0. In the first case 'Q' is on the third line of
// text, after the quote, '#' and 'P', hence 3:4, yet it is column 2 of board row 1. The door in
// the last case has a wall above and open cells left, right and below.
TEST_F(SimTest, BrokenLevelsExitTwoNamingFileLineColumnAndCell) {
    struct Case {
        const char* level;
        const char* message;
    } cases[] = {
        {"{\"format\":1,\"timeCountDown\":60,\"board\":[\n\"#####\",\n\"#PQ.D\",\n\"#####\"]}",
         ":3:4: unknown board character 'Q' at cell 2,1"},
        {"{\"format\":1,\"timeCountDown\":60,\"board\":[\n\"#####\",\n\"#P.D\",\n\"#####\"]}",
         ":3:1: board row 1 has 4 characters, row 0 has 5"},
        {"{\"format\":1,\"timeCountDown\":60,\"board\":[\n\"#####\",\n\"#.D.#\",\n\"#P..#\",\n\"###"
         "##\"]}",
         ":3:4: door at cell 2,1 has three open neighbours; give \"facing\""},
    };
    for (const auto& c : cases) {
        CliRun out = Sim(c.level);
        EXPECT_EQ(out.status, 2) << out.out;
        EXPECT_NE(out.out.find(file.string() + c.message), std::string::npos) << out.out;
    }
}

TEST_F(SimTest, AScriptErrorNamesItsLineAndExitsTwo) {
    std::ofstream(file) << "wait 1\nfly away\n";
    CliRun out = Slidegate("sim --script " + file.string());
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.out.find(file.string() + ":2: unknown command \"fly\""), std::string::npos)
        << out.out;
}

// A script that runs but finds something else exits 1, which keeps it apart from the 2 of input
// that cannot be read.
TEST_F(SimTest, AFailedExpectationExitsOneWithWhatWasFound) {
    std::ofstream(file) << "expect /state == \"End\"\n";
    CliRun out = Slidegate("sim --quiet --script " + file.string());
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.out.find("found \"Start\""), std::string::npos) << out.out;
}

// The second script waits and taps first so that the pause panel is up; otherwise its press would
// stop at the panel check and never reach the button's name.
TEST_F(SimTest, APressNeedsAShownPanelAndAPressableButtonOfIt) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"press UIPause.btn_close\n", "panel UIPause is not shown"},
        {"wait 0.5\ntap 970 1670\npress UIPause.btn_nothing\n",
         "UIPause has no button btn_nothing"},
    };
    for (const auto& c : cases) {
        std::ofstream(file) << c.script;
        CliRun out = Slidegate("sim --quiet --set tutorial=false --script " + file.string());
        EXPECT_NE(out.status, 0) << c.script;
        EXPECT_NE(out.out.find(c.message), std::string::npos) << out.out;
    }
}

TEST_F(SimTest, AnUnknownRecordFieldIsAUsageError) {
    CliRun out = Slidegate("sim --quiet --set noSuchField=1");
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.out.find("no field \"noSuchField\""), std::string::npos) << out.out;
}

TEST(SimAdsTestSceneTest, ABrokenAdTestSceneStopsOnlyARunThatOpensIt) {
    namespace fs = std::filesystem;
    const fs::path assets =
        fs::temp_directory_path() / ("slidegate-simtest-assets-" + std::to_string(getpid()));
    // The scene is broken in a private copy, so the source tree's assets stay whole for other
    // tests.
    fs::copy(SLIDEGATE_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    std::ofstream(assets / "Config/Scenes/AdsTest.json") << "{\"nodes\": [";
    const std::string run = "sim --quiet --set tutorial=false --assets " + assets.string();
    // The same broken assets must serve an ordinary run first, which shows that the failure below
    // comes from opening the scene.
    EXPECT_EQ(Slidegate(run).status, 0);
    CliRun adTest = Slidegate(run + " --scene AdsTest");
    EXPECT_EQ(adTest.status, 2) << adTest.out;
    EXPECT_NE(adTest.out.find("Scene AdsTest cannot be read"), std::string::npos) << adTest.out;
    // The checks above are EXPECTs, which carry on after a failure, so the copy is removed either
    // way.
    fs::remove_all(assets);
}

TEST(TemporaryDataDirTest, ARunThatKeepsNothingWorksInAPrivateFolderInMemoryGoneAtTheEnd) {
    namespace fs = std::filesystem;
    // Declared outside the block so that the path outlives the session, whose end must delete the
    // folder.
    fs::path dir;
    {
        slidegate::GameSession session(slidegate::SessionOptions{});
        dir = session.dataDir();
        EXPECT_EQ(fs::status(dir).permissions(), fs::perms::owner_all);
        EXPECT_EQ(dir.parent_path(), fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
        EXPECT_TRUE(fs::exists(slidegate::StoreFile(dir)));
    }
    EXPECT_FALSE(fs::exists(dir));
}

TEST(SimRemoteConfigTest, TheRunnerFetchesFromTheServerItIsGiven) {
    sdktest::LoopbackServer server({200, R"({"aoa_active": false})"});
    CliRun out = Slidegate("sim --trace --remote-config " + server.Url(), false);
    EXPECT_EQ(out.status, 0);
    EXPECT_NE(out.out.find("\"text\":\"Fetch Success\""), std::string::npos) << out.out;
    EXPECT_EQ(server.Requests(), 1);
}

// Quotes group characters and are dropped: x='' becomes "x=", and the trailing space and carriage
// return add no word. A marker without its colon, or one that follows a command on its line,
// yields no arguments.
TEST(ScriptArgsTest, TheArgsLineSplitsAsAShellWouldAndOnlyThatLine) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> args;
    } cases[] = {
        {"plain flags",
         "# args: --set tutorial=false --level a.json\nswipe up\n",
         {"--set", "tutorial=false", "--level", "a.json"}},
        {"single quotes keep the double ones",
         "# args: --set 'lastThunderResetDate=\"2026-01-01\"'",
         {"--set", "lastThunderResetDate=\"2026-01-01\""}},
        {"double quotes keep a space",
         "# args: --level \"my level.json\"",
         {"--level", "my level.json"}},
        {"an empty quoted word", "# args: --set x='' \r\n", {"--set", "x="}},
        {"the line may come after others",
         "# A comment first.\n# args: --offline\n",
         {"--offline"}},
        {"no args line", "# args\nswipe up # args: --offline\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slidegate::ScriptArgs(c.text), c.args) << c.name;
}
