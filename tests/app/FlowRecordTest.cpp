// A first session's progress outlives the game: after three levels played from a fresh data
// folder and a quit, the saved record holds the coins earned and the furthest level reached.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSlidegate.h"

using slidegate::apptest::Slidegate;

TEST(FlowRecordTest, ThreeLevelsPlayedAreInTheSavedRecord) {
    char pattern[] = "/tmp/slidegate-flow-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    const std::string source = SLIDEGATE_SOURCE_DIR;
    const auto played = Slidegate("sim --quiet --set coin=30 --data-dir " + dir + " --script " +
                                  source + "/tests/scenarios/flow_three_levels.sim");
    EXPECT_EQ(played.status, 0) << played.out;
    const auto saved = Slidegate("record --data-dir " + dir, false);
    EXPECT_EQ(saved.status, 0);
    const nlohmann::json record = nlohmann::json::parse(saved.out, nullptr, false);
    ASSERT_TRUE(record.is_object()) << saved.out;
    EXPECT_EQ(record["coin"], 40);
    EXPECT_EQ(record["mapLevel"], 3);
    EXPECT_EQ(record["tutorial"], false);
    std::filesystem::remove_all(dir);
}
