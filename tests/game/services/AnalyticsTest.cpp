// Analytics events: the readiness gate, event names, impression revenue and milestones.
#include <vector>

#include "ServicesFixture.h"
#include "game/ads/SDKBridge.h"
#include "game/services/FirebaseAnalyticsManager.h"
#include "game/services/ImpressionData.h"

using namespace slidegate;

namespace {

struct AnalyticsTest : servicestest::ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        StartServices();
    }
    ImpressionData Impression(double revenue) const {
        ImpressionData data;
        data.ad_platform = "AppLovin";
        data.ad_source = "TestNetwork";
        data.ad_unit_name = "unit-1";
        data.ad_format = "INTER";
        data.ad_revenue = revenue;
        // Deliberately not USD, so the impression test can tell that the sent currency is fixed
        // and not copied from this field.
        data.ad_currency = "EUR";
        return data;
    }
};

}  // namespace

TEST_F(AnalyticsTest, AnEventBeforeReadinessIsDroppedAndNotSentLater) {
    // Both calls come before UntilReady(), one through the bridge and one straight to the manager,
    // so the gate is checked on both routes.
    SDKBridge::TrackEventPlayLevel(1);
    QunAnalyticsManager::Instance()->TrackAdsInterstitial_ShowSuccess();
    UntilReady();
    // The extra frames give a held-back event time to appear. The list staying empty shows that
    // early events are dropped and not queued.
    Frames(10);
    EXPECT_TRUE(sent.empty());
    SDKBridge::TrackEventPlayLevel(1);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"play_level_1"}));
}

TEST_F(AnalyticsTest, WhenTheDependencyCheckFailsNothingIsEverSent) {
    engine.reset();
    StartSdk(false);
    engine.emplace(sg::WallClock::Virtual(servicestest::kDefaultUnix));
    StartServices();
    Frames(120);
    EXPECT_FALSE(QunFirebaseManager::Instance()->IsFirebaseReady());
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableDisabled",
                        sg::LogLevel::Error),
              1);
    SDKBridge::TrackEventLoseLevel(3);
    EXPECT_TRUE(sent.empty());
}

TEST_F(AnalyticsTest, LevelEventsThroughTheBridgeCarryTheLevelNumber) {
    UntilReady();
    SDKBridge::TrackEventFirstPlayLevel(5);
    SDKBridge::TrackEventPlayLevel(5);
    SDKBridge::TrackEventLoseLevel(12);
    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"first_play_level_5", "play_level_5", "lose_level_12"}));
    // The level number travels in the event name, so the parameters are an empty object.
    EXPECT_EQ(sent[0]["params"], sg::Json::object());
}

TEST_F(AnalyticsTest, AdvertisingAndSessionEventsHaveTheirNames) {
    UntilReady();
    QunAnalyticsManager& analytics = *QunAnalyticsManager::Instance();
    analytics.TrackAdsInterstitial_ClickOnButton();
    analytics.TrackAdsInterstitial_LoadedSuccess();
    analytics.TrackAdsInterstitial_ShowSuccess();
    analytics.TrackAdsInterstitial_ShowFail();
    analytics.TrackAdsReward_ClickOnButton();
    analytics.TrackAdsReward_LoadSuccess();
    analytics.TrackAdsReward_StartShow();
    analytics.TrackAdsReward_ShowFail();
    analytics.TrackSessionStart(7);
    analytics.TrackEventMapComplete(2);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{
                               "ad_inter_click", "ad_inter_load", "ad_inter_show", "ad_inter_fail",
                               "ads_reward_click", "ads_reward_loadsuccess", "ads_reward_show",
                               "ads_reward_fail", "session_start_7", "map2_completed"}));
}

TEST_F(AnalyticsTest, ARewardEarnedCarriesItsPlacement) {
    UntilReady();
    QunAnalyticsManager::Instance()->TrackAdsReward_ShowCompleted("Refill");
    ASSERT_EQ(sent.size(), 1u);
    // The whole object is compared, so an additional parameter would fail as well as a wrong
    // placement.
    EXPECT_EQ(sent[0],
              sg::Json::parse(R"({"name":"ads_reward_complete","params":{"placement":"Refill"}})"));
}

TEST_F(AnalyticsTest, AnImpressionSendsItsSixParametersWithCurrencyAlwaysUsd) {
    UntilReady();
    QunAnalyticsManager::TrackAdImpression(Impression(0.0125));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"], "ad_impression");
    const sg::Json& params = sent[0]["params"];
    std::vector<std::string> order;
    // The expected names are not in alphabetical order, so this check relies on the Json object
    // keeping its insertion order.
    for (auto& [name, value] : params.items())
        order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                               "ad_format", "value", "currency"}));
    EXPECT_EQ(params["ad_platform"], "AppLovin");
    EXPECT_EQ(params["ad_source"], "TestNetwork");
    EXPECT_EQ(params["ad_unit_name"], "unit-1");
    EXPECT_EQ(params["ad_format"], "INTER");
    EXPECT_DOUBLE_EQ(params["value"].get<double>(), 0.0125);
    EXPECT_EQ(params["currency"], "USD");
}

TEST_F(AnalyticsTest, ImpressionMilestonesSendTheRevenueTotalOnlyAtTheirCounts) {
    UntilReady();
    struct Case {
        const char* format;
        const char* countKey;
        const char* revenueKey;
        const char* fifthEvent;
        const char* parameter;
    };
    const std::vector<Case> cases = {
        {"INTER", "ad_inters_count", "ad_inters_revenue", "ad_inters_show_count_5",
         "revenue_reward"},
        {"REWARDED", "ad_rewarded_count", "ad_rewarded_revenue", "ad_rewarded_show_count_5",
         "revenue_inters"},
    };
    for (const Case& c : cases) {
        // Events of the previous format are cleared so the size checks start from zero. The store
        // is left alone, since the two formats use different keys.
        sent.clear();
        store.SetFloat(c.revenueKey, 1.0f);  // revenue of earlier milestones
        for (int i = 1; i <= 4; ++i)
            QunAnalyticsManager::TrackLocalAdImpression(c.format, Impression(0.5));
        // These four impressions of 0.5 raise the count but send nothing, and their revenue does
        // not enter the total either, as the fifth shows.
        EXPECT_TRUE(sent.empty()) << c.format;
        QunAnalyticsManager::TrackLocalAdImpression(c.format, Impression(0.25));
        ASSERT_EQ(sent.size(), 1u) << c.format;
        EXPECT_EQ(sent[0]["name"], c.fifthEvent);
        // The seeded 1.0 plus the fifth impression's 0.25 gives 1.25. Had the first four been
        // added, it would be 3.25. These values are exact in binary, so passing through a float
        // store loses nothing.
        EXPECT_DOUBLE_EQ(sent[0]["params"][c.parameter].get<double>(), 1.25) << c.format;

        QunAnalyticsManager::TrackLocalAdImpression(c.format, Impression(0.5));  // the 6th
        EXPECT_EQ(sent.size(), 1u) << c.format;
        // The sixth impression still raises the count to 6, while the stored revenue stays at 1.25
        // because 6 is not a milestone.
        EXPECT_EQ(store.GetInt(c.countKey), 6) << c.format;
        EXPECT_FLOAT_EQ(store.GetFloat(c.revenueKey), 1.25f) << c.format;
    }
}

TEST_F(AnalyticsTest, LaterMilestonesAreFifteenThirtyFiftyAndAHundred) {
    UntilReady();
    // Runs one past the last milestone, so an event wrongly sent at 101 would show up in the list.
    for (int i = 1; i <= 101; ++i)
        QunAnalyticsManager::TrackLocalAdImpression("INTER", Impression(1));
    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"ad_inters_show_count_5", "ad_inters_show_count_15",
                                        "ad_inters_show_count_30", "ad_inters_show_count_50",
                                        "ad_inters_show_count_100"}));
    // Five milestones with a revenue of 1 each make 5. The other 96 impressions add nothing to the
    // total.
    EXPECT_DOUBLE_EQ(sent.back()["params"]["revenue_reward"].get<double>(), 5);
}

TEST_F(AnalyticsTest, AnImpressionOfAnotherFormatIsNotCounted) {
    UntilReady();
    for (int i = 1; i <= 5; ++i)
        QunAnalyticsManager::TrackLocalAdImpression("BANNER", Impression(1));
    EXPECT_TRUE(sent.empty());
    // Not even a counter is written for an unknown format, so such impressions leave no trace in
    // the store.
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(AnalyticsTest, TheWrapperLogsOrSwallowsWhatTheSdkThrows) {
    FirebaseAnalyticsManager wrapper;
    // The space makes the name invalid for the SDK. The name-only and parameter-list overloads log
    // the exception, while the single-parameter overload and SetUserProperty below swallow it
    // silently.
    wrapper.LogEvent("bad name");
    wrapper.LogEvent("bad name", std::vector<sdk::Parameter>{{"p", 1.0}});
    EXPECT_EQ(log.Count("EX event \"bad name\" is not", sg::LogLevel::Info), 2);
    // Cleared so that the two entries above cannot hide whether the next calls log anything.
    log.Clear();
    wrapper.LogEvent("bad name", "p", 1.0);
    wrapper.SetUserProperty("bad name", "v");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(AnalyticsTest, ASecondAnalyticsManagerDestroysItsNodeAndTheFirstStays) {
    QunAnalyticsManager* first = QunAnalyticsManager::Instance();
    engine->activeScene().CreateRoot("Second")->AddComponent<QunAnalyticsManager>();
    // The frame lets the node's destruction take effect before FindNode looks for it.
    Frames(1);
    EXPECT_EQ(QunAnalyticsManager::Instance(), first);
    EXPECT_EQ(engine->FindNode("Second"), nullptr);
}

TEST_F(AnalyticsTest, ASecondFirebaseManagerTakesOverAndStartsUpAgain) {
    auto* second = engine->activeScene().CreateRoot("Second")->AddComponent<QunFirebaseManager>();
    // No frame runs in between: the newer manager becomes the instance while it is being added.
    // This is the opposite of the analytics manager, where the first one stays.
    EXPECT_EQ(QunFirebaseManager::Instance(), second);
    // One line comes from the manager started in SetUp and one from the second, which runs its
    // start-up again.
    EXPECT_EQ(log.Count("Start Config"), 2);
}
