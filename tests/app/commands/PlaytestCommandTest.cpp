// `slidegate playtest`: two players on a few levels leave analytics logs the report reads,
// the same seed gives the same logs, and a bad level range is refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/RunSlidegate.h"

namespace {

namespace fs = std::filesystem;
using slidegate::apptest::Slidegate;

// Both tests run the built binary and judge it by its exit status, its printed text and the files
// it leaves. The first plays one seed into the folders a and b, compares the logs as whole texts
// and then feeds folder a to the report command. Read gives an empty string for a file it cannot
// open, so its callers must also check for content.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlaytestCommand, TwoPlayersOnAFewLevelsLeaveTheSameLogsForTheSameSeed) {
    char pattern[] = "/tmp/slidegate-playtest-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    for (const char* run : {"a", "b"}) {
        const auto played =
            Slidegate("playtest --players 2 --levels 2-3 --attempts 3 --seed 5 --quiet --out " +
                      (dir / run).string());
        ASSERT_EQ(played.status, 0) << played.out;
        EXPECT_NE(played.out.find("player-01-random: reached level"), std::string::npos)
            << played.out;
        EXPECT_NE(played.out.find("player-02-greedy: reached level"), std::string::npos)
            << played.out;
    }
    for (const char* player : {"player-01-random", "player-02-greedy"}) {
        // rfind from position 0 can match at the very start alone, so the first check below is a
        // prefix test. It also fails on an empty text, which keeps two missing logs from passing
        // as equal.
        const std::string log = Read(dir / "a" / player / "analytics.jsonl");
        // The run starts at the range's first level, as a player who has reached it.
        EXPECT_EQ(log.rfind(R"({"time":)", 0), 0u) << player;
        EXPECT_NE(log.find(R"("name":"play_level_2")"), std::string::npos) << player;
        // The closing quote ends the event's name, so level_10 would not be taken for level_1.
        EXPECT_EQ(log.find("level_1\""), std::string::npos) << player;
        EXPECT_EQ(log.find("level_4\""), std::string::npos) << player;
        EXPECT_EQ(log, Read(dir / "b" / player / "analytics.jsonl")) << player;
    }
    const auto report =
        Slidegate("report " + (dir / "a").string() + " --out " + (dir / "report").string());
    EXPECT_EQ(report.status, 0) << report.out;
    // The leading newline ties the match to the start of a row; a row beginning 12,2, does not
    // match.
    EXPECT_NE(Read(dir / "report" / "funnel.csv").find("\n2,2,"), std::string::npos)
        << "both players started level 2";
    fs::remove_all(dir);
}

TEST(PlaytestCommand, ABadLevelRangeIsRefused) {
    // The ranges are one that runs backwards, one that starts below level 1, one without numbers
    // and one without an end.
    for (const char* range : {"5-2", "0-3", "x", "3-"}) {
        const auto run = Slidegate(std::string("playtest --levels ") + range + " --out /tmp/none");
        EXPECT_EQ(run.status, 2) << range;
        EXPECT_NE(run.out.find("--levels wants A-B"), std::string::npos) << run.out;
    }
}

}  // namespace
