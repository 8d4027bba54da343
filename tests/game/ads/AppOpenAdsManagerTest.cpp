// AppOpenAdsManagerTest.cpp: the other source's switch: off at once, on two seconds after the
// frame that follows its event, and a later change dropping the one still pending.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AppOpenAdsManager.h"
#include "game/services/EventManager.h"

namespace slidegate {
namespace {

struct AppOpenAdsManagerTest : ::testing::Test {
    std::optional<sg::Engine> engine;
    sg::LogCapture log;
    AppOpenAdsManager* manager = nullptr;

    void SetUp() override {
        engine.emplace(sg::WallClock::Virtual(1767268800));
        sg::Node* root = engine->activeScene().CreateRoot("Services");
        root->AddComponent<EventManager>();
        manager = root->AddComponent<AppOpenAdsManager>();
    }
    void TearDown() override { engine.reset(); }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i)
            engine->Frame(1.0 / 60);
    }
};

TEST_F(AppOpenAdsManagerTest, TheOtherSourcesSwitchFollowsItsEventsAndTheLastChangeWins) {
    EXPECT_TRUE(manager->IsActiveByOtherSource());
    EventManager::TriggerEvent("DeactiveAOA");
    EXPECT_FALSE(manager->IsActiveByOtherSource());
    EXPECT_EQ(log.Count("============= Deactive AOA=============="), 1);

    EventManager::TriggerEvent("ActiveAOA");
    EXPECT_EQ(log.Count("============= Active AOA =============="), 1);
    Seconds(2);
    EXPECT_FALSE(manager->IsActiveByOtherSource());
    Seconds(0.1);
    EXPECT_TRUE(manager->IsActiveByOtherSource());

    // A change asked for while another is pending replaces it.
    manager->SetActiveByOtherSource(false, 1);
    manager->SetActiveByOtherSource(true, 0.5);
    Seconds(0.6);
    EXPECT_TRUE(manager->IsActiveByOtherSource());
    manager->SetActiveByOtherSource(false, 1);
    manager->SetActiveByOtherSource(true, 0.2);
    Seconds(2);
    EXPECT_TRUE(manager->IsActiveByOtherSource());
}

}  // namespace
}  // namespace slidegate
