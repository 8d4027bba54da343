// The slidegate binary's record, prefs and play commands and its log, run as a player or
// support would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "RunSlidegate.h"
#include "tests/common/DefaultRecord.h"

using slidegate::apptest::CliRun;
using slidegate::apptest::Slidegate;
using slidegate::testdata::kDefaultRecord;

namespace {

// Runs the binary as separate processes that share a data folder, so what one command stores is
// what the next one reads, and the order of calls within a test matters. Each test gets a new
// empty folder from SetUp and loses it in TearDown. D() gives the option that points a command at
// it, with a leading space so it can be appended as it stands.
struct CliTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/slidegate-cli-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string D() const { return " --data-dir " + dir; }
};

}  // namespace

TEST_F(CliTest, RecordOnAFreshFolderPrintsTheDefaults) {
    CliRun run = Slidegate("record" + D());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string(kDefaultRecord) + "\n");
    // mkdtemp makes the folder with mode 0700; the run must leave it open to its owner alone.
    EXPECT_EQ(std::filesystem::status(dir).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(CliTest, ACorruptRecordPrintsDefaultsWithAWarningNamingTheKey) {
    ASSERT_EQ(Slidegate("prefs set UserData 'not json'" + D()).status, 0);
    CliRun run = Slidegate("record" + D());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("warning: Saved record \"UserData\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(kDefaultRecord), std::string::npos);

    // Damage to one field costs that field alone: coin holds text and is named in the output,
    // mapLevel keeps its 7, and the absent currentMap comes out as 0.
    ASSERT_EQ(Slidegate(R"(prefs set UserData '{"coin":"x","mapLevel":7}')" + D()).status, 0);
    run = Slidegate("record" + D());
    EXPECT_NE(run.out.find("(coin)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"mapLevel":7,"currentMap":0,)"), std::string::npos) << run.out;
}

TEST_F(CliTest, PrefsSetGetListDelete) {
    EXPECT_EQ(Slidegate("prefs set lv 4 --int" + D()).status, 0);
    EXPECT_EQ(Slidegate("prefs set coin 2.5 --float" + D()).status, 0);
    EXPECT_EQ(Slidegate("prefs get lv" + D()).out, "4\n");
    EXPECT_EQ(Slidegate("prefs list" + D()).out, "coin\tfloat\t2.5\nlv\tint\t4\n");
    EXPECT_EQ(Slidegate("prefs set lv four --int" + D()).status, 2);
    EXPECT_EQ(Slidegate("prefs delete lv" + D()).status, 0);
    EXPECT_EQ(Slidegate("prefs get lv" + D()).status, 1);
}

TEST_F(CliTest, HelpAndVersionAnswer) {
    CliRun help = Slidegate("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("record"), std::string::npos);
    EXPECT_EQ(Slidegate("--version").out, "slidegate 0.1.0\n");
    EXPECT_EQ(Slidegate("no-such-command").status, 2);
}

TEST_F(CliTest, PlayingABrokenLevelFileSaysWhereItIsBrokenAndOpensNoWindow) {
    const std::string file = dir + "/broken.json";
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("{\"format\":1,\"timeCountDown\":60,\n \"board\":[\"####\",\"#PQ#\",\"####\"]}\n",
               out);
    std::fclose(out);
    // No display is given: a window would fail with another message.
    CliRun run = Slidegate("play --level " + file + D() + " --frames 1");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, file + ":2:21: unknown board character 'Q' at cell 2,1\n");
}

// The shell applies redirections from left to right: standard error first joins the captured
// output, then standard output alone is dropped. Swapped, both would be dropped.
TEST_F(CliTest, TheLogGoesToTheDataFolderAndTheTerminalShowsOnlyWarnings) {
    // Standard error alone: the start-up's chatter is not there. Adverts fill, so no failed
    // load is reported either.
    CliRun run = Slidegate("sim --level " + std::string(SLIDEGATE_SOURCE_DIR) +
                               "/assets/Levels/1.json --ads " + SLIDEGATE_SOURCE_DIR +
                               "/tests/scenarios/ads/no_app_open.json" + D() + " 2>&1 >/dev/null",
                           false);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    std::FILE* log = std::fopen((dir + "/slidegate.log").c_str(), "r");
    ASSERT_NE(log, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
    std::fclose(log);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(std::string(line).rfind("info: ", 0), 0u) << line;
}
