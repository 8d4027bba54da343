// AdsConfigTest.cpp: attaching adapters to a format and rotating them after failures, and the
// set-up asset's lookups.
#include <gtest/gtest.h>

#include <memory>

#include "engine/asset/Assets.h"
#include "engine/core/Node.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/IronSourceMediationController.h"
#include "game/ads/MaxMediationController.h"
#include "game/ads/SDKSetup.h"

namespace slidegate {
namespace {

// The node owns both adapters and must be declared first, because the initialisers of the two
// pointers use it.
struct AdsConfigTest : ::testing::Test {
    std::unique_ptr<sg::Node> node = sg::Node::Create("Adapters");
    MaxMediationController* max = node->AddComponent<MaxMediationController>();
    IronSourceMediationController* ironSource = node->AddComponent<IronSourceMediationController>();
};

TEST_F(AdsConfigTest, InitAttachesTheAdapterOrSwitchesTheFormatOff) {
    AdsConfig config;
    config.adsType = AdsType::REWARDED;
    // Starts off so that the checks can tell what Init does to the entry from what it hands the
    // adapter: the entry ends up on, the adapter keeps the false it was given.
    config.isActive = false;
    int revenues = 0;
    config.Init(ironSource, [&revenues](const ImpressionData&) { ++revenues; });
    EXPECT_TRUE(config.isActive);
    EXPECT_FALSE(ironSource->m_IsActive);  // the entry's flag before Init
    // Never set by the test: Init takes the type from the adapter it is given.
    EXPECT_EQ(config.adsMediationType, AdsMediationType::IRONSOURCE);
    EXPECT_EQ(config.GetAdsMediation(), ironSource);
    // Fires the callback held by the adapter, which shows that Init passed it on.
    ironSource->AdRevenuePaidCallback()(ImpressionData{});
    EXPECT_EQ(revenues, 1);

    AdsConfig off;
    EXPECT_EQ(off.GetAdsMediation(), nullptr);
    off.Init(nullptr, nullptr);
    EXPECT_FALSE(off.isActive);
    EXPECT_EQ(off.GetAdsMediation(), nullptr);
}

TEST_F(AdsConfigTest, FailuresRotateToTheNextAdapterAtTheLimitAndWrap) {
    AdsConfig config;
    config.Init(max, nullptr);
    // A second Init adds an adapter behind the first instead of replacing it; the first stays in
    // use until failures rotate it out.
    config.Init(ironSource, nullptr);
    struct Step {
        bool fail;  // false: a successful load
        AdsMediationController* inUse;
    };
    // The limit is left at its default of three failures. The load in the fifth step clears the
    // one failure counted on the second adapter, so three more are needed; without that reset the
    // wrap would come one step sooner, at the seventh.
    const Step steps[] = {
        {true, max},        {true, max},         {true, ironSource},  // the third failure moves on
        {true, ironSource}, {false, ironSource},               // a load starts the count over
        {true, ironSource}, {true, ironSource},  {true, max},  // and wraps to the first
    };
    for (const Step& step : steps) {
        if (step.fail)
            config.MarkReloadFail();
        else
            config.RefreshLoadAds();
        // Checked after every step, so a switch that comes too early fails as surely as one that
        // comes too late.
        EXPECT_EQ(config.GetAdsMediation(), step.inUse);
    }
}

TEST_F(AdsConfigTest, ALimitOfOneRotatesOnEveryFailureAndOneAdapterStays) {
    AdsConfig config;
    config.maxReloadTime = 1;
    config.Init(max, nullptr);
    config.Init(ironSource, nullptr);
    config.MarkReloadFail();
    EXPECT_EQ(config.GetAdsMediation(), ironSource);
    // The second adapter is the last, so the next one is the first again.
    config.MarkReloadFail();
    EXPECT_EQ(config.GetAdsMediation(), max);

    AdsConfig single;
    single.Init(max, nullptr);
    for (int i = 0; i < 2; ++i)
        single.MarkReloadFail();
    // Two failures are one short of the default limit of three.
    EXPECT_FALSE(single.IsGoodToChangeAds());
    // The third failure reaches the limit, but with one adapter the next in turn is the same one,
    // so the format keeps its adapter.
    single.MarkReloadFail();
    EXPECT_EQ(single.GetAdsMediation(), max);
}

TEST(SDKSetupTest, EachFormatHasItsNetworkAndAnythingElseHasNone) {
    SDKSetup setup;
    // Only two formats are changed; the interstitial check below relies on the default, which is a
    // network other than NONE.
    setup.rewardedAdsMediationType = AdsMediationType::NONE;
    setup.mrecAdsMediationType = AdsMediationType::IRONSOURCE;
    EXPECT_EQ(setup.GetAdsMediationType(AdsType::MREC), AdsMediationType::IRONSOURCE);
    EXPECT_FALSE(setup.IsActiveAdsType(AdsType::REWARDED));
    EXPECT_TRUE(setup.IsActiveAdsType(AdsType::INTERSTITIAL));
    // The formats are numbered 0 to 5, so -1 and 6 lie just past either end. An unknown number
    // must give NONE, not another format's network.
    for (int outside : {-1, 6, 42}) {
        EXPECT_EQ(setup.GetAdsMediationType(static_cast<AdsType>(outside)), AdsMediationType::NONE);
        EXPECT_FALSE(setup.IsActiveAdsType(static_cast<AdsType>(outside)));
    }
}

TEST(SDKSetupTest, TheShippedSetUpServesEveryFormatWithMax) {
    // The root and the loader must both be in place before the asset is loaded.
    sg::Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
    SDKSetup::RegisterLoader();
    const auto setup = sg::Assets::Load<SDKSetup>("Config/SDKSetup");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->adsMediationType, AdsMediationType::MAX);
    for (int type = 0; type <= 5; ++type)
        EXPECT_EQ(setup->GetAdsMediationType(static_cast<AdsType>(type)), AdsMediationType::MAX);
    EXPECT_EQ(setup->maxBannerAdsPosition, sdk::BannerPosition::BottomCenter);
    // Only the presence of the values is checked, so they can be changed without touching this
    // test.
    EXPECT_FALSE(setup->sdkKey_MAX().empty());
    EXPECT_FALSE(setup->rewardedAdUnitID_MAX().empty());
    // The cache outlives the test, so it is emptied to keep this asset from reaching later ones.
    sg::Assets::ClearCache();
}

}  // namespace
}  // namespace slidegate
