// Energy across restarts of the game: a second run on the same data folder adds the points
// earned while the game was closed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSlidegate.h"

namespace {

/// Runs `slidegate sim` with `args` and returns its final snapshot, its one line of output.
nlohmann::json Sim(const std::string& args) {
    const slidegate::apptest::CliRun run = slidegate::apptest::Slidegate("sim " + args, false);
    EXPECT_EQ(run.status, 0) << args;
    return nlohmann::json::parse(run.out, nullptr, false);
}

struct EnergyRestartTest : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char pattern[] = "/tmp/slidegate-energy-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST_F(EnergyRestartTest, ASecondRunCatchesUpOnTheTimeAway) {
    constexpr long long kStart = 1767268800;
    // The first run starts the count and saves it; the game is then closed for 1300 s.
    const nlohmann::json first =
        Sim("--data-dir " + dir + " --clock " + std::to_string(kStart) + " --set Energy=25");
    ASSERT_FALSE(first.is_discarded());
    const long long counted = first["record"]["timeAdd"];
    EXPECT_EQ(counted, first["unix"]);

    const nlohmann::json second =
        Sim("--data-dir " + dir + " --clock " + std::to_string(kStart + 1300));
    ASSERT_FALSE(second.is_discarded());
    // 1300 s are two intervals of 600 s and 100 s of the third.
    EXPECT_EQ(second["record"]["Energy"], 27);
    EXPECT_EQ(second["energy"]["timeLeft"], 500);
    EXPECT_EQ(second["record"]["timeAdd"], counted + 1200);
}
