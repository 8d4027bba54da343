// `slidegate report`: the funnel counted from analytics logs, checked against a scenario that
// plays a known sequence, and bad input (a missing folder, damaged lines) skipped with a count.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/ReportCommand.h"
#include "tests/app/RunSlidegate.h"

namespace slidegate {
namespace {

namespace fs = std::filesystem;
using apptest::Slidegate;

// Two of the tests run the built binary and read back the files it writes; the third passes logs
// held in memory to AddLog and checks the Funnel they add up to. ReadCsv keys the rows by level
// and the cells by column name, so the checks do not depend on the order of columns. TempDir makes
// a new folder at each call; mkdtemp writes the name into the local array, and the returned path
// holds its own copy.
fs::path TempDir() {
    char pattern[] = "/tmp/slidegate-report-XXXXXX";
    return mkdtemp(pattern);
}

/// funnel.csv's rows by level, each a map from column name to its text.
std::map<int, std::map<std::string, std::string>> ReadCsv(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header;
    std::stringstream names(line);
    for (std::string name; std::getline(names, name, ',');)
        header.push_back(name);
    std::map<int, std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        // The added comma closes the last cell, so reading it does not reach the end of the
        // stream. Without it, a read past a short row would leave `cell` unchanged and repeat the
        // cell before it: with three columns, the row "2" would give 2, 2, 2 instead of 2 and two
        // empty cells. Quotes get no special treatment, so a cell must not contain a comma.
        std::stringstream cells(line + ",");
        std::map<std::string, std::string> row;
        std::string cell;
        for (const auto& name : header) {
            std::getline(cells, cell, ',');
            row[name] = cell;
        }
        // stoi throws if the level cell is not a number, and a second row for the same level would
        // replace the first.
        rows[std::stoi(row["level"])] = row;
    }
    return rows;
}

TEST(ReportCommand, CountsTheScenariosKnownSequenceOfTimeoutDeathAndWin) {
    // The report folder does not exist yet, so the command has to create it. Its parent is the
    // temporary folder, which is why the end of the test removes out.parent_path().
    const fs::path data = TempDir(), out = TempDir() / "report";
    const std::string source = SLIDEGATE_SOURCE_DIR;
    const auto played =
        Slidegate("sim --quiet --data-dir " + data.string() + " --level " + source +
                  "/tests/scenarios/levels/report_sequence.json --set tutorial=false --script " +
                  source + "/tests/scenarios/analytics_report_sequence.sim");
    ASSERT_EQ(played.status, 0) << played.out;

    const auto report = Slidegate("report " + data.string() + " --out " + out.string());
    ASSERT_EQ(report.status, 0) << report.out;
    const auto rows = ReadCsv(out / "funnel.csv");
    // at(1) below would throw on a missing row; this stops the test first and prints the report's
    // output.
    ASSERT_TRUE(rows.contains(1)) << report.out;
    // The three starts end in a spike death, a timeout and a win. Two starts came before the
    // winning one, hence 2.00 retries, and one death in three starts gives 0.333.
    const std::map<std::string, std::string> expected = {{"players", "1"},
                                                         {"starts", "3"},
                                                         {"wins", "1"},
                                                         {"deaths_spike", "1"},
                                                         {"deaths_door", "0"},
                                                         {"timeouts", "1"},
                                                         {"losses", "0"},
                                                         {"boosters", "0"},
                                                         {"adverts", "0"},
                                                         {"players_won", "1"},
                                                         {"retries_before_first_win", "2.00"},
                                                         {"death_rate", "0.333"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(rows.at(1).at(column), value) << column;
    // The next level was started once and not won.
    EXPECT_EQ(rows.at(2).at("starts"), "1");
    // With no win the cell stays empty; a 0.00 would read as a win at the first start.
    EXPECT_EQ(rows.at(2).at("retries_before_first_win"), "");

    // The page embeds its pictures by relative paths, and they are there.
    std::ifstream page(out / "index.html");
    std::stringstream html;
    html << page.rdbuf();
    EXPECT_NE(html.str().find("<img src=\"funnel.png\""), std::string::npos);
    EXPECT_NE(html.str().find("<img src=\"deaths.png\""), std::string::npos);
    for (const char* picture : {"funnel.png", "deaths.png"}) {
        std::ifstream png(out / picture, std::ios::binary);
        // The buffer starts as zeros, so a missing picture fails the comparison. The three letters
        // PNG follow the first byte of a PNG file's signature.
        char magic[4] = {};
        png.read(magic, 4);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << picture;
    }
    fs::remove_all(data);
    fs::remove_all(out.parent_path());
}

TEST(ReportCommand, SkipsAMissingFolderAndDamagedLinesWithACount) {
    const fs::path dir = TempDir();
    fs::create_directories(dir / "player");
    std::ofstream(dir / "player" / "analytics.jsonl")
        << R"({"time":1,"name":"first_play_level_4","params":[],"user":{}})"
        << "\n"
        << "{\"time\":2,\"name\":\"death_lev\n"
        << "not json at all\n"
        << R"({"time":3,"params":[]})"
        << "\n"
        << R"({"time":4,"name":"win_level_4","params":[],"user":{}})"
        << "\n";
    // The folder given is the one above "player", so the command has to look for logs in
    // subfolders.
    const auto report = Slidegate("report " + dir.string() + " " + (dir / "missing").string() +
                                  " --out " + (dir / "out").string());
    EXPECT_EQ(report.status, 0) << report.out;
    EXPECT_NE(report.out.find((dir / "missing").string() + ": no such file or folder; skipped"),
              std::string::npos)
        << report.out;
    EXPECT_NE(report.out.find("analytics.jsonl:2: not an analytics event line; skipped"),
              std::string::npos)
        << report.out;
    EXPECT_NE(report.out.find("3 damaged lines skipped in all"), std::string::npos) << report.out;
    const auto rows = ReadCsv(dir / "out" / "funnel.csv");
    // The only start in this log is a first_play event, so that kind counts as a start just as a
    // play event does.
    EXPECT_EQ(rows.at(4).at("starts"), "1");
    EXPECT_EQ(rows.at(4).at("wins"), "1");

    // Nothing readable at all is an error.
    const auto nothing =
        Slidegate("report " + (dir / "missing").string() + " --out " + (dir / "out2").string());
    EXPECT_EQ(nothing.status, 2);
    EXPECT_NE(nothing.out.find("no analytics log to read"), std::string::npos) << nothing.out;
    fs::remove_all(dir);
}

TEST(ReportCommand, RetriesAdvertsAndBoostersGoToTheLevelTheyBelongTo) {
    // Two players: the first wins level 3 at its third start, after a door death, a timeout
    // and a hammer, watching a rewarded advert on it; the second wins it at once and again
    // later (a replay is not a first win).
    Funnel funnel;
    std::istringstream first(R"({"name":"first_play_level_3","params":[]}
{"name":"death_level_3","params":[{"name":"cause","type":"text","value":"door"}]}
{"name":"play_level_3","params":[]}
{"name":"timeout_level_3","params":[]}
{"name":"booster_level_3","params":[{"name":"booster","type":"text","value":"hammer"}]}
{"name":"ads_reward_complete","params":[{"name":"placement","type":"text","value":"Hint"}]}
{"name":"lose_level_3","params":[]}
{"name":"play_level_3","params":[]}
{"name":"win_level_3","params":[]}
{"name":"first_play_level_4","params":[]}
{"name":"ad_inter_show","params":[]}
)");
    // Both logs are added to the same Funnel, so the counts below are sums: starts are 3 + 2 and
    // wins 1 + 2, while playersWon takes each player once.
    AddLog(first, "first", funnel);
    std::istringstream second(R"({"name":"play_level_3","params":[]}
{"name":"win_level_3","params":[]}
{"name":"play_level_3","params":[]}
{"name":"win_level_3","params":[]}
)");
    AddLog(second, "second", funnel);
    const LevelFunnel& three = funnel.levels.at(3);
    EXPECT_EQ(three.players, 2);
    EXPECT_EQ(three.starts, 5);
    EXPECT_EQ(three.wins, 3);
    EXPECT_EQ(three.playersWon, 2);
    EXPECT_EQ(three.retriesBeforeFirstWin, 2);  // 2 for the first player, 0 for the second
    EXPECT_EQ(three.deathsByDoor, 1);
    EXPECT_EQ(three.timeouts, 1);
    EXPECT_EQ(three.losses, 1);
    EXPECT_EQ(three.boosters, 1);
    // The advert events name no level; they go to the level of the events before them. The
    // rewarded one follows events of level 3, and the one shown after first_play_level_4 counts
    // for level 4.
    EXPECT_EQ(three.adverts, 1);
    EXPECT_EQ(funnel.levels.at(4).adverts, 1);
    EXPECT_EQ(funnel.logs, 2);
    // These lines carry no time or user member and still count as good events.
    EXPECT_EQ(funnel.skipped, 0);
}

}  // namespace
}  // namespace slidegate
