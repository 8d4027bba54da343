// The authored skeletons in assets/Skeletons: they load, and carry what the game asks of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"

using namespace sg;
namespace fs = std::filesystem;

namespace {

// Loads the authored skeletons from the default asset folder and checks that they offer the skins,
// animations, durations and hammer event the game relies on. Two of the tests walk the folder, so
// a new file is covered as soon as it is added, while the table of required skins and animations
// has to be extended by hand. The fixture sets the root and registers the loader before each test,
// because the skeletons are loaded by asset path. The colour list is shared by several rows of
// that table.
const std::vector<std::string> kColours = {"red",    "green",  "blue", "yellow",
                                           "purple", "orange", "cyan", "pink"};

// The list is taken by value, so the insertion changes a copy: the eight colours become nine names
// with "default" first, and kColours stays as it is.
std::vector<std::string> WithDefault(std::vector<std::string> skins) {
    skins.insert(skins.begin(), "default");
    return skins;
}

struct SkeletonFilesTest : ::testing::Test {
    void SetUp() override {
        Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        RegisterSkeletonLoader();
    }
};

}  // namespace

TEST_F(SkeletonFilesTest, EveryAuthoredFileLoadsCleanly) {
    int files = 0;
    for (const auto& item : fs::directory_iterator(Assets::Root() / "Skeletons")) {
        if (item.path().extension() != ".json") continue;
        ++files;
        const std::string path = "Skeletons/" + item.path().stem().string();
        // A fresh capture for each file ties any entry to that file. An entry of any level counts
        // as a failure, even when the skeleton loads.
        LogCapture log;
        EXPECT_NE(Assets::Load<SkeletonData>(path), nullptr) << path;
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Entries().empty()) << path << ": " << log.Entries().front().text;
    }
    // With no JSON files the loop would check nothing and the test would pass.
    EXPECT_GT(files, 0);
}

TEST_F(SkeletonFilesTest, EachSkeletonCarriesTheSkinsAndAnimationsTheGamePlays) {
    // The lists are the least a skeleton must have; extra skins or animations do not fail the
    // test.
    struct Case {
        const char* name;
        std::vector<std::string> skins;
        std::vector<std::string> animations;
    };
    const std::vector<std::string> deaths = {"idle", "dead_L", "dead_R", "dead_T", "dead_B"};
    const Case cases[] = {
        {"player",
         kColours,
         {"idle", "move_L", "move_R", "move_T", "move_B", "emoji_laugh", "emoji_angry", "emoji_cry",
          "impact_L", "impact_R", "impact_T", "impact_B"}},
        {"block",
         kColours,
         {"idle", "impact_L", "impact_R", "impact_T", "impact_B", "emoji_cry", "emoji_laugh"}},
        {"impact", {"default"}, {"impact", "impact_wall", "impact2", "thunder"}},
        {"hammer", {"default"}, {"thunder"}},
        {"door", WithDefault(kColours), deaths},
        {"spike", WithDefault(kColours), deaths},
        {"spring", {"default"}, {"idle", "active"}},
        {"heart", {"default"}, {"idle1", "idle2", "idle3", "heal", "break"}},
    };
    for (const Case& c : cases) {
        auto data = Assets::Load<SkeletonData>(std::string("Skeletons/") + c.name);
        // A skeleton that does not load ends the test here, leaving later rows unchecked, whereas
        // missing skins and animations are all reported.
        ASSERT_NE(data, nullptr) << c.name;
        for (const auto& skin : c.skins)
            EXPECT_TRUE(data->HasSkin(skin)) << c.name << " lacks skin " << skin;
        for (const auto& animation : c.animations)
            EXPECT_NE(data->FindAnimation(animation), nullptr)
                << c.name << " lacks animation " << animation;
    }
}

TEST_F(SkeletonFilesTest, ImpactsAndDeathsKeepTheGameSnappy) {
    for (const auto& item : fs::directory_iterator(Assets::Root() / "Skeletons")) {
        auto data = Assets::Load<SkeletonData>("Skeletons/" + item.path().stem().string());
        ASSERT_NE(data, nullptr) << item.path();
        for (const auto& animation : data->animations()) {
            const std::string where = data->name() + "/" + animation.name;
            // The prefix has no underscore, so it takes in "impact2" as well as "impact_L" and
            // "impact_wall". Both limits are inclusive.
            if (animation.name.starts_with("impact")) {
                EXPECT_GE(animation.duration, 0.25f) << where;
                EXPECT_LE(animation.duration, 0.35f) << where;
            }
            if (animation.name.starts_with("dead_")) {
                EXPECT_GE(animation.duration, 0.6f) << where;
                EXPECT_LE(animation.duration, 0.8f) << where;
            }
        }
    }
}

TEST_F(SkeletonFilesTest, TheHammerHitsPartwayThroughItsThunder) {
    auto hammer = Assets::Load<SkeletonData>("Skeletons/hammer");
    ASSERT_NE(hammer, nullptr);
    const AnimationData* thunder = hammer->FindAnimation("thunder");
    ASSERT_NE(thunder, nullptr);
    // Exactly one event is required, which also makes the index 0 below valid.
    ASSERT_EQ(thunder->events.size(), 1u);
    EXPECT_EQ(thunder->events[0].event.name, "hit");
    // Both limits are strict: a hit at the very start or at the very end of the animation fails.
    EXPECT_GT(thunder->events[0].time, 0);
    EXPECT_LT(thunder->events[0].time, thunder->duration);
}
