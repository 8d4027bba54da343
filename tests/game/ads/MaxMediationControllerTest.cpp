// MaxMediationControllerTest.cpp: the adapter over the simulated network: start-up once, where
// display failures are passed up, the collapsible banner it does not offer, and the sync of its
// identifiers from the set-up asset.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/MaxMediationController.h"
#include "game/services/EventManager.h"
#include "sdk/App.h"
#include "sdk/Setup.h"

namespace slidegate {
namespace {

// Drives the MAX ad controller on a virtual-clock engine against the simulated ad network, and
// checks which callbacks, log lines and identifiers come out. SetUp hands sdk::Setup a profile
// with zero load times, then puts an EventManager and the controller on one root node. Tests start
// a format with counting callbacks, step frames so that a load or show can finish, and choose how
// the next show ends through Network(). The last two tests instead call an AdsManager directly, on
// a node of their own, without stepping frames.
struct MaxMediationControllerTest : ::testing::Test {
    // The process id keeps test processes running side by side from writing each other's profile.
    std::filesystem::path profile = std::filesystem::temp_directory_path() /
                                    ("slidegate-ads-" + std::to_string(::getpid()) + ".json");
    // Optional, so that it can be built after sdk::Setup and destroyed before sdk::Shutdown.
    std::optional<sg::Engine> engine;
    sg::LogCapture log;
    // Owned by its node in the scene, so it dangles once the engine is reset.
    MaxMediationController* max = nullptr;
    int closed = 0, loaded = 0, loadFailed = 0, shown = 0, showFailed = 0;

    void SetUp() override {
        // The stream is a temporary that closes at the end of this statement, so the profile is
        // complete before its path goes to sdk::Setup.
        std::ofstream(profile) << R"({"interstitial": {"loadSeconds": 0},
                                      "rewarded": {"loadSeconds": 0}})";
        sdk::Setup({{}, {}, true, profile});
        engine.emplace(sg::WallClock::Virtual(1767268800));
        sg::Node* root = engine->activeScene().CreateRoot("Ads");
        root->AddComponent<EventManager>();
        max = root->AddComponent<MaxMediationController>();
        max->m_MaxAdConfig.InterstitialAdUnitID() = "inter";
        max->m_MaxAdConfig.RewardedAdUnitID() = "reward";
    }
    void TearDown() override {
        // The engine goes first, so the components are destroyed while the SDK is still up.
        engine.reset();
        sdk::Shutdown();
        std::filesystem::remove(profile);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
    sdk::SimulatedAdNetwork& Network() { return sdk::App::DefaultInstance().adMediation(); }
};

TEST_F(MaxMediationControllerTest, ASecondInitStartsNothing) {
    max->Init();
    // No frame has run since the first call, so the repeat has to be turned away even if start-up
    // has yet to finish.
    max->Init();
    Frames(3);
    EXPECT_TRUE(max->IsInited);
    EXPECT_EQ(log.Count("MAX SDK Initialized"), 1);
}

TEST_F(MaxMediationControllerTest, AnInterstitialDisplayFailureRunsShowFailAndNotClose) {
    max->InitInterstitialAd([&] { ++closed; }, [&] { ++loaded; }, [&] { ++loadFailed; },
                            [&] { ++shown; }, [&] { ++showFailed; });
    // Nothing asked for a load, so InitInterstitialAd begins the first one itself; with zero load
    // time one frame completes it.
    Frames(1);
    ASSERT_EQ(loaded, 1);
    Network().SetOutcome(sdk::AdFormat::Interstitial, sdk::ShowOutcome::DisplayFail);
    max->ShowInterstitialAd();
    Frames(2);
    // Of the callbacks given at init, the failed display adds only to showFailed.
    EXPECT_EQ(showFailed, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(log.Count("MAX Interstitial Display Fail: AdDisplayFailed"), 1);
}

TEST_F(MaxMediationControllerTest, ARewardedDisplayFailureIsPassedUpAsAFailedLoad) {
    // Starts true, so that false at the end proves the close callback wrote it.
    bool watched = true;
    int earned = 0, started = 0;
    max->InitRewardVideoAd([&](bool w) { watched = w, ++closed; }, [&] { ++loaded; },
                           [&] { ++loadFailed; }, [&] { ++started; });
    Frames(1);
    ASSERT_EQ(loaded, 1);
    Network().SetOutcome(sdk::AdFormat::Rewarded, sdk::ShowOutcome::DisplayFail);
    max->ShowRewardVideoAd([&] { ++earned; }, [&] { ++showFailed; });
    Frames(2);
    // Unlike the interstitial, the failure reaches the load-failed callback given at init, and the
    // show-failed one given with the show stays silent.
    EXPECT_EQ(loadFailed, 1);
    EXPECT_EQ(showFailed, 0);
    // The counters only go up, so a sum of zero means that none of the three callbacks ran.
    EXPECT_EQ(started + earned + closed, 0);

    // Skipped before its end: closed with false, and no reward ever.
    max->RequestRewardVideoAd();
    Frames(1);
    Network().SetOutcome(sdk::AdFormat::Rewarded, sdk::ShowOutcome::Skip);
    max->ShowRewardVideoAd([&] { ++earned; }, nullptr);
    Frames(5);
    // The failed show above added nothing to these counters, so the single start and close both
    // belong to the skipped ad.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(earned, 0);
}

TEST_F(MaxMediationControllerTest, TheCollapsibleBannerIsNotOffered) {
    int heard = 0;
    const auto count = [&heard] { ++heard; };
    max->InitCollapsibleBannerAds(count, count, count, count, count, count);
    max->RequestCollapsibleBannerAds(true);
    max->ShowCollapsibleBannerAds();
    max->RefreshCollapsibleBannerAds();
    // Two seconds of frames, to leave room for a late callback or load.
    Frames(120);
    EXPECT_FALSE(max->IsCollapsibleBannerLoaded());
    EXPECT_FALSE(Network().HasLoaded(sdk::AdFormat::CollapsibleBanner));
    EXPECT_EQ(heard, 0);
}

TEST_F(MaxMediationControllerTest, TheSyncCopiesTheIdentifiersOfFormatsServedByMax) {
    std::unique_ptr<sg::Node> node = sg::Node::Create("AdsManager");
    AdsManager* manager = node->AddComponent<AdsManager>();
    manager->m_AdsMediationControllers = {max};
    // An old value, so the test can tell a format that is overwritten from one that is merely
    // passed over.
    max->m_MaxAdConfig.InterstitialAdUnitID() = "stale";
    auto setup = std::make_shared<SDKSetup>();
    setup->sdkKey_MAX() = "key";
    setup->interstitialAdUnitID_MAX() = "inter-id";
    setup->rewardedAdUnitID_MAX() = "reward-id";
    setup->bannerAdUnitID_MAX() = "banner-id";
    // The rewarded type keeps its default, which counts as MAX here since its identifier comes
    // through; these two formats belong elsewhere, so theirs must not.
    setup->interstitialAdsMediationType = AdsMediationType::NONE;
    setup->bannerAdsMediationType = AdsMediationType::ADMOB;
    setup->maxBannerAdsPosition = sdk::BannerPosition::TopRight;
    manager->UpdateAdsMediationConfig(setup);
    EXPECT_EQ(max->m_MaxAdConfig.SDKKey(), "key");
    EXPECT_EQ(max->m_MaxAdConfig.InterstitialAdUnitID(), "");
    EXPECT_EQ(max->m_MaxAdConfig.RewardedAdUnitID(), "reward-id");
    EXPECT_EQ(max->m_MaxAdConfig.BannerAdUnitID(), "");
    EXPECT_EQ(max->m_BannerPosition, sdk::BannerPosition::TopRight);  // whatever the network

    // The key is the main network's: with another main network it is left alone.
    setup->adsMediationType = AdsMediationType::IRONSOURCE;
    setup->sdkKey_MAX() = "other key";
    manager->UpdateAdsMediationConfig(setup);
    EXPECT_EQ(manager->m_MainAdsMediationType, AdsMediationType::IRONSOURCE);
    EXPECT_EQ(max->m_MaxAdConfig.SDKKey(), "key");
}

TEST_F(MaxMediationControllerTest, AMissingFormatEntryIsOneWarningAndThatFormatStaysOff) {
    std::unique_ptr<sg::Node> node = sg::Node::Create("AdsManager");
    AdsManager* manager = node->AddComponent<AdsManager>();
    manager->m_SDKSetup = std::make_shared<SDKSetup>();
    manager->m_AdsMediationControllers = {max};
    // The list leaves out INTERSTITIAL, which is what the single warning is about.
    for (AdsType type : {AdsType::BANNER, AdsType::REWARDED, AdsType::MREC, AdsType::APP_OPEN,
                         AdsType::COLLAPSIBLE_BANNER}) {
        AdsConfig config;
        config.adsType = type;
        manager->m_AdsConfigs.push_back(config);
    }
    manager->InitConfig();
    // This count takes in such warnings for any format and the next one names the format, so
    // together they rule out a second warning.
    EXPECT_EQ(log.Count("no configuration entry", sg::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count("INTERSTITIAL; that format stays off", sg::LogLevel::Warning), 1);
    EXPECT_EQ(manager->GetSelectedMediation(AdsType::REWARDED), max);
    EXPECT_EQ(manager->GetSelectedMediation(AdsType::INTERSTITIAL), nullptr);
    // A value that matches no entry gets null as well.
    EXPECT_EQ(manager->GetSelectedMediation(static_cast<AdsType>(9)), nullptr);
    int ran = 0;
    manager->ShowInterstitial([&ran] { ++ran; }, [&ran] { ++ran; }, false, true);
    manager->RequestInterstitial();
    EXPECT_FALSE(manager->IsInterstitialAdLoaded());
    // Showing, requesting and asking for the load state all meet the missing mediation, yet the
    // warning appears once in total.
    EXPECT_EQ(log.Count("Interstitial Mediation is NULL!", sg::LogLevel::Warning), 1);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace slidegate
