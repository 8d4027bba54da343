// Hostile command lines and scripts: each is refused with exit 2 and a message saying what is
// wanted, before anything runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "RunSlidegate.h"

using slidegate::apptest::CliRun;
using slidegate::apptest::Slidegate;

// Runs the binary once for each row of a table and looks for exit status 2 and a piece of the
// message in its output. The first test puts the bad input in a script file, the second on the
// command line. The checks are EXPECTs, so one failing row does not hide those after it.
TEST(BadInputTest, ScriptNumbersOutOfRangeAreRefusedNamingTheLine) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("slidegate-badinput-" + std::to_string(getpid()) + ".sim");
    // The rows mix ways to be wrong: 3000000000 does not fit a 32-bit int, while 2000000000 does
    // and must still fail the range 1 to 1000.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"wait 1e18", "wait S: \"1e18\" is not a number from 0 to 3600"},
        {"wait nan", "\"nan\" is not a number"},
        {"wait 1e7", "\"1e7\" is not a number from 0 to 3600"},
        {"frames -1", "frames N: \"-1\" is not a whole number from 0 to 216000"},
        {"frames 3000000000", "\"3000000000\" is not a whole number"},
        {"frames 1.5", "\"1.5\" is not a whole number"},
        {"settle -5", "settle [S]: \"-5\" is not a number"},
        {"swipe left 120 2000000000", "\"2000000000\" is not a whole number from 1 to 1000"},
        {"swipe left inf", "\"inf\" is not a number"},
        {"tap-cell 1e12 -1e12", "tap-cell C R: \"1e12\" is not a whole number"},
        {"touch began 1e300 0", "\"1e300\" is not a number"},
        {"clock +1e308", "clock +S: \"+1e308\" is not a number"},
        {"expect-events save {} == 99999999999", "\"99999999999\" is not a whole number"},
    };
    for (const Case& c : cases) {
        std::ofstream(file) << "wait 0\n" << c.line << "\n";
        const CliRun run = Slidegate("sim --quiet --script " + file.string());
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_NE(run.out.find(file.string() + ":2: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.line << "\n" << run.out;
    }
    std::filesystem::remove(file);
}

TEST(BadInputTest, CommandLineNonsenseExitsTwoWithAMessage) {
    // A message may be just the part that matters: for --seed -1 the flag's name is enough.
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"sim --clock nan", "--clock: wants a number from 0 to 253402300799, got nan"},
        {"sim --clock inf", "got inf"},
        {"sim --clock 1e300", "got 1e300"},
        {"sim --screen 10x20junk", "--screen wants WxH"},
        {"sim --screen 100000x10", "--screen wants WxH, each from 1 to 16384"},
        {"shot --size 0x5 --out /tmp/unused.png", "--size wants WxH"},
        {"sim --script /tmp", "cannot read the script /tmp (it must be a readable file"},
        {"sim --seed -1", "--seed"},
        {"sim --no-such-flag", "--no-such-flag"},
        {"play --frames -1", "--frames: Value -1 not in range 1"},
        {"play --frames 0", "--frames: Value 0 not in range 1"},
        {"no-such-command", "no-such-command"},
    };
    for (const Case& c : cases) {
        // Input comes from /dev/null, so a command that did start and read it would meet its end
        // instead of waiting for the terminal.
        const CliRun run = Slidegate(std::string(c.args) + " </dev/null");
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.args << "\n" << run.out;
    }
}
