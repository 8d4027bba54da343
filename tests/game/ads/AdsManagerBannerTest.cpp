// AdsManagerBannerTest.cpp: the ads manager's collapsible-banner refresh timer with and without
// the re-opening show, a failed load leaving the timers alone, and the formats without an
// adapter or in test mode.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"

namespace slidegate {
namespace {

/// Counts the collapsible-banner and banner calls the manager makes.
class CountingAdapter : public AdsMediationController {
  public:
    // The overrides only count. Nothing is loaded or shown, so loaded, collapsed and expanded
    // events reach the manager only when a test calls them itself.
    int refreshes = 0, shows = 0, hides = 0, bannerShows = 0;
    void RefreshCollapsibleBannerAds() override { ++refreshes; }
    void ShowCollapsibleBannerAds() override { ++shows; }
    void HideCollapsibleBannerAds() override { ++hides; }
    void ShowBannerAds() override { ++bannerShows; }
    AdsMediationType GetAdsMediationType() override { return AdsMediationType::MAX; }
};

// The manager and the adapter are components in the engine's scene, so both pointers are valid
// only until TearDown resets the engine.
struct AdsManagerBannerTest : ::testing::Test {
    std::optional<sg::Engine> engine;
    sg::LogCapture log;
    AdsManager* manager = nullptr;
    CountingAdapter* adapter = nullptr;

    void SetUp() override {
        engine.emplace(sg::WallClock::Virtual(1767268800));
        sg::Node* root = engine->activeScene().CreateRoot("Ads");
        adapter = root->AddComponent<CountingAdapter>();
        manager = root->AddComponent<AdsManager>();
        // Every format served by the counting adapter, except the MREC, which has none.
        manager->m_SDKSetup = std::make_shared<SDKSetup>();
        manager->m_SDKSetup->mrecAdsMediationType = AdsMediationType::NONE;
        manager->m_AdsMediationControllers = {sg::Ref<AdsMediationController>(adapter)};
        for (AdsType type : {AdsType::BANNER, AdsType::COLLAPSIBLE_BANNER, AdsType::MREC}) {
            AdsConfig config;
            config.adsType = type;
            manager->m_AdsConfigs.push_back(config);
        }
        // Comes last, because it attaches adapters to the entries using the set-up, the adapter
        // list and the entries filled in above.
        manager->InitConfig();
    }
    // Members are destroyed in reverse order, which would end the log capture before the engine.
    // Resetting here lets the engine shut down while its log is still captured.
    void TearDown() override { engine.reset(); }
};

TEST_F(AdsManagerBannerTest, TheRefreshTimerReopensOrRefreshesOnceAfterItsLength) {
    struct Case {
        bool extend;
        int refreshes, shows;
    };
    // Without the extend flag the timer ends in one refresh; with it, in one show and no refresh.
    for (const Case c : {Case{false, 1, 0}, Case{true, 0, 1}}) {
        adapter->refreshes = adapter->shows = 0;
        manager->IsAutoRefreshCollapsibleBanner = true;
        manager->IsAutoRefreshExtendCollapsibleBanner = c.extend;
        manager->m_AutoRefreshTimeCollapsibleBanner = 1;
        // A successful load starts the countdown from the length set above, here 1 second.
        manager->OnCollapsibleBannerLoadedSucess();
        manager->UpdateCollapsibleBanner(0.6f);
        EXPECT_EQ(adapter->refreshes + adapter->shows, 0);
        // The first 0.6 s leaves 0.4 s, so this step runs the timer out and fires it. The 5 s
        // after it must do nothing, since no new load has started another countdown.
        manager->UpdateCollapsibleBanner(0.6f);
        manager->UpdateCollapsibleBanner(5);
        EXPECT_EQ(adapter->refreshes, c.refreshes) << "extend " << c.extend;
        EXPECT_EQ(adapter->shows, c.shows) << "extend " << c.extend;
        // The counter rests at exactly zero and does not keep the 0.2 s by which the step
        // overshot.
        EXPECT_EQ(manager->m_RefreshTimeCounterCollapsibleBanner, 0);
    }
}

TEST_F(AdsManagerBannerTest, AnExpandStopsTheRefreshButNotTheCloseAndAFailedLoadChangesNeither) {
    manager->IsAutoRefreshCollapsibleBanner = true;
    manager->m_AutoRefreshTimeCollapsibleBanner = 8;
    int closed = 0;
    // The true asks for an automatic close, which runs beside the refresh timer with a counter of
    // its own.
    manager->ShowCollapsibleBannerAds(true, [&closed] { ++closed; });
    manager->OnCollapsibleBannerCollapsed();
    manager->UpdateCollapsibleBanner(5);
    // Placed between the update and the checks, so a restart or a stop of either timer would show.
    // After 5 s the close counter has gone from 20 to 15 and the refresh counter from 8 to 3.
    manager->OnCollapsibleBannerLoadedFail();
    EXPECT_FLOAT_EQ(manager->m_CloseTimeCounterCollapsibleBanner, 15);
    EXPECT_FLOAT_EQ(manager->m_RefreshTimeCounterCollapsibleBanner, 3);
    manager->OnCollapsibleBannerExpanded();
    // Zero here means stopped, not due: the 30 s that follow bring no refresh.
    EXPECT_EQ(manager->m_RefreshTimeCounterCollapsibleBanner, 0);
    // Uses up exactly the 15 s left, and reaching zero is enough to hide the banner and run the
    // callback.
    manager->UpdateCollapsibleBanner(15);
    EXPECT_EQ(adapter->hides, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(manager->IsCollapsibleBannerShowingTimeOut());
    // The close has already happened, so as much time again must not run the callback twice.
    manager->UpdateCollapsibleBanner(15);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(adapter->refreshes, 0);
}

TEST_F(AdsManagerBannerTest, HidingAnMrecWithNoAdapterWarnsOnceAndShowingOneDoesNothing) {
    // Shown first, so that the later checks can tell whether an MREC call disturbed the banner.
    manager->ShowBannerAds();
    manager->ShowMRecAds();  // the set-up asset has no network for it: the banner stays
    EXPECT_TRUE(manager->IsBannerShowing());
    manager->HideMRecAds();
    EXPECT_EQ(log.Count("HideMRecAds with no MREC adapter", sg::LogLevel::Warning), 1);
    EXPECT_TRUE(manager->IsBannerShowing());
}

TEST_F(AdsManagerBannerTest, InTestModeTheBannerShowOnlyLogs) {
    manager->IsCheatAds = true;
    manager->ShowBannerAds();
    EXPECT_EQ(log.Count("Call Show Banner Ads"), 1);
    EXPECT_EQ(adapter->bannerShows, 0);
    // The manager's own state stays off as well, so test mode never reports a banner that no
    // adapter was asked for.
    EXPECT_FALSE(manager->IsBannerShowing());
    int closed = 0;
    manager->ShowCollapsibleBannerAds(true, [&closed] { ++closed; });
    EXPECT_EQ(adapter->shows, 0);
    // The call asked for an automatic close, yet in test mode it leaves the flag off, so no close
    // countdown is armed for a banner that was not shown.
    EXPECT_FALSE(manager->IsAutoCloseCollapsibleBanner);
}

}  // namespace
}  // namespace slidegate
