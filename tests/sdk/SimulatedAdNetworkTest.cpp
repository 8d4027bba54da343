// SimulatedAdNetworkTest.cpp: the profile file's errors, and loads and shows frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "sdk/AdNetworkProfile.h"
#include "sdk/SimulatedAdNetwork.h"

namespace sdktest {
namespace {

using sdk::AdFormat;

// Drives a simulated ad network frame by frame and checks which notifications arrive and on which
// frame; one test checks instead how mistakes in a profile file are reported. A timing test fills
// in a profile, hands it to Start, then alternates calls on the network with Frames. The network
// pointer is null until Start has run. Start's handlers write to one shared list, which Heard
// empties, so an expectation covers just what came since the previous call. Durations are set in
// seconds and checked in frames, 60 to the second.
struct SimulatedAdNetworkTest : SdkFixture {
    std::shared_ptr<sdk::SimulatedAdNetwork> network;
    std::vector<std::string> heard;  // "format op" of every notification

    void Start(sdk::AdNetworkProfile profile) {
        network = std::make_shared<sdk::SimulatedAdNetwork>(profile);
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            // An owned copy of the name, captured by value below, because the handlers run long
            // after this loop iteration has ended.
            const std::string name(sdk::AdFormatName(format));
            sdk::AdEvents& events = network->Events(format);
            events.OnAdLoadedEvent += [this, name](const std::string&, const sdk::AdInfo&) {
                heard.push_back(name + " loaded");
            };
            events.OnAdLoadFailedEvent += [this, name](const std::string&,
                                                       const sdk::ErrorInfo& error) {
                // A failed load adds the error code as a third word, as in "rewarded load-failed
                // NoFill", so a test can tell why it failed.
                heard.push_back(name + " load-failed " + std::string(ErrorCodeName(error.code)));
            };
            events.OnAdDisplayedEvent += [this, name](const std::string&, const sdk::AdInfo&) {
                heard.push_back(name + " displayed");
            };
            events.OnAdDisplayFailedEvent +=
                [this, name](const std::string&, const sdk::ErrorInfo&, const sdk::AdInfo&) {
                    heard.push_back(name + " display-failed");
                };
            events.OnAdReceivedRewardEvent +=
                [this, name](const std::string&, const sdk::Reward&, const sdk::AdInfo&) {
                    heard.push_back(name + " reward");
                };
            events.OnAdHiddenEvent += [this, name](const std::string&, const sdk::AdInfo&) {
                heard.push_back(name + " hidden");
            };
        }
        // Comes after the subscriptions, so the handlers are in place before the network starts
        // work.
        network->InitializeSdk();
    }
    // Returns the list and leaves it empty in one step. Tests also call it for the emptying alone,
    // to drop notifications that are only setup.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

// Each text holds one mistake, and each must give exactly one error while every format keeps 1
// second to load, an advert to fill and 5 seconds on show. The bounds differ: a load time of 0 is
// allowed, a show time of 0 is not.
TEST_F(SimulatedAdNetworkTest, ABadProfileIsOneLineNamingFileAndMemberAndTheDefaultStands) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"rewarded": {"loadSeconds": -1}})",
         ": \"rewarded.loadSeconds\" must be a number of at least 0 (found -1); using 1"},
        {R"({"interstitial": {"showSeconds": 0}})",
         ": \"interstitial.showSeconds\" must be a number above 0 (found 0); using 5"},
        {R"({"mrec": {"fill": "yes"}})",
         ": \"mrec.fill\" must be true or false (found \"yes\"); using true"},
        {R"({"banner": {"size": 3}})",
         ": \"banner.size\" is not a setting (loadSeconds, fill, showSeconds, revenue)"},
        {R"({"video": {}})", ": \"video\" is not an ad format"},
        {R"({"app-open": 3})", ": \"app-open\" must be an object; using the defaults"},
        {R"([1, 2])", ": not a JSON object; every format at its defaults"},
    };
    for (const auto& c : cases) {
        // The log gathers entries across cases, so without this the count of one would fail from
        // the second case on.
        log.Clear();
        const std::string file = WriteFile("profile.json", c.text);
        const sdk::AdNetworkProfile profile = sdk::AdNetworkProfile::Read(file);
        // Stops the test here on a wrong count, since the lines below index the first entry.
        ASSERT_EQ(log.Entries().size(), 1u) << c.text;
        EXPECT_EQ(log.Entries()[0].level, sg::LogLevel::Error);
        // The path and the message are searched for as one string, so the message must follow the
        // path directly.
        EXPECT_NE(log.Entries()[0].text.find(file + c.message), std::string::npos)
            << log.Entries()[0].text;
        for (const sdk::AdFormatProfile& format : profile.formats) {
            EXPECT_EQ(format.loadSeconds, 1);
            EXPECT_TRUE(format.fill);
            EXPECT_EQ(format.showSeconds, 5);
        }
    }
}

// Two loads run side by side. The interstitial takes 0.5 s, so 29 frames pass in silence and the
// 30th reports it. The rewarded advert keeps the default 1 s and fails at frame 60 (29 + 1 + 30):
// having no fill is reported when the load time is up, not at the request.
TEST_F(SimulatedAdNetworkTest, LoadsEndAfterTheirLoadTimeFilledOrNot) {
    sdk::AdNetworkProfile profile;
    profile[AdFormat::Interstitial].loadSeconds = 0.5;
    profile[AdFormat::Rewarded].fill = false;
    Start(profile);
    network->LoadAd(AdFormat::Interstitial, "inter");
    network->LoadAd(AdFormat::Rewarded, "reward");
    Frames(29);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(network->IsAdReady(AdFormat::Interstitial, "inter"));
    Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"interstitial loaded"});
    EXPECT_TRUE(network->IsAdReady(AdFormat::Interstitial, "inter"));
    // Readiness belongs to the ad unit that was loaded, not to the whole format.
    EXPECT_FALSE(network->IsAdReady(AdFormat::Interstitial, "another unit"));
    Frames(30);
    EXPECT_EQ(Heard(), std::vector<std::string>{"rewarded load-failed NoFill"});
    EXPECT_FALSE(network->HasLoaded(AdFormat::Rewarded));
}

// With no load time the advert is ready after one frame. Counting from ShowAd, frame 1 displays
// it, frames 2 to 60 are silent, frame 61 gives the reward, one second after the display, and
// frame 62 hides it.
TEST_F(SimulatedAdNetworkTest, ARewardedAdvertRewardsAtItsEndAndIsHiddenOnTheNextFrame) {
    sdk::AdNetworkProfile profile;
    profile[AdFormat::Rewarded].loadSeconds = 0;
    profile[AdFormat::Rewarded].showSeconds = 1;
    Start(profile);
    network->LoadAd(AdFormat::Rewarded, "reward");
    Frames(1);
    // Drops the "loaded" notification so that the next check sees only the show.
    Heard();
    network->ShowAd(AdFormat::Rewarded, "reward");
    // Holds before any frame has passed: the call to ShowAd itself uses up the readiness.
    EXPECT_FALSE(network->IsAdReady(AdFormat::Rewarded, "reward"));
    Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"rewarded displayed"});
    ASSERT_TRUE(network->onScreen());
    Frames(59);
    EXPECT_TRUE(Heard().empty());
    Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"rewarded reward"});
    Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"rewarded hidden"});
    EXPECT_FALSE(network->onScreen());
}

// A full show would last the default 5 s, or 300 frames, so an advert hidden within these 32
// frames has ended early. The first pass sets Complete, which leaves Close as the reason for the
// missing reward; the second never calls Close, and the Skip outcome has to end the show by
// itself.
TEST_F(SimulatedAdNetworkTest, ClosedEarlyOrSkippedAnAdvertGivesNoReward) {
    sdk::AdNetworkProfile profile;
    profile[AdFormat::Rewarded].loadSeconds = 0;
    Start(profile);
    for (bool skip : {false, true}) {
        network->LoadAd(AdFormat::Rewarded, "reward");
        Frames(1);
        Heard();
        network->SetOutcome(AdFormat::Rewarded,
                            skip ? sdk::ShowOutcome::Skip : sdk::ShowOutcome::Complete);
        network->ShowAd(AdFormat::Rewarded, "reward");
        Frames(30);
        if (!skip) network->Close();
        Frames(2);
        EXPECT_EQ(Heard(), (std::vector<std::string>{"rewarded displayed", "rewarded hidden"}))
            << (skip ? "skip" : "close");
    }
}

// Covers two causes, nothing loaded and an outcome set to fail. Both are reported through the
// event one frame after ShowAd.
TEST_F(SimulatedAdNetworkTest, AShowThatCannotDisplayFailsOnTheNextFrame) {
    sdk::AdNetworkProfile profile;
    profile[AdFormat::Interstitial].loadSeconds = 0;
    Start(profile);
    network->ShowAd(AdFormat::Interstitial, "inter");  // nothing loaded
    Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"interstitial display-failed"});
    network->LoadAd(AdFormat::Interstitial, "inter");
    Frames(1);
    Heard();
    network->SetOutcome(AdFormat::Interstitial, sdk::ShowOutcome::DisplayFail);
    network->ShowAd(AdFormat::Interstitial, "inter");
    Frames(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"interstitial display-failed"});
    // The failed show has used up the loaded advert, so another show needs a new load.
    EXPECT_FALSE(network->HasLoaded(AdFormat::Interstitial));
    EXPECT_FALSE(network->onScreen());
}

// No LoadAd is called here: creating a banner is enough to load it. The collapsible banner is
// shown while still loading, so its expansion waits for the default 1 s load and is heard on frame
// 61. The mrec's early SetExpanded is dropped, not kept for later, which is why no mrec event
// appears until it is shown and expanded again.
TEST_F(SimulatedAdNetworkTest, ACollapsibleBannerOpensWhenShownAndThePlayerFoldsOnlyAShownBanner) {
    Start({});
    std::vector<std::string> folds;
    for (AdFormat format : {AdFormat::CollapsibleBanner, AdFormat::Mrec}) {
        const std::string name(sdk::AdFormatName(format));
        network->Events(format).OnAdExpandedEvent +=
            [&folds, name](const std::string&, const sdk::AdInfo&) {
                folds.push_back(name + " expanded");
            };
        network->Events(format).OnAdCollapsedEvent +=
            [&folds, name](const std::string&, const sdk::AdInfo&) {
                folds.push_back(name + " collapsed");
            };
    }
    network->CreateBanner(AdFormat::CollapsibleBanner, "folding", sdk::BannerPosition::TopCenter);
    network->CreateBanner(AdFormat::Mrec, "mrec", sdk::BannerPosition::BottomCenter);
    network->ShowBanner(AdFormat::CollapsibleBanner, "folding");  // before it has loaded
    network->SetExpanded(AdFormat::Mrec, true);                   // not on screen: nothing
    Frames(60);
    EXPECT_EQ(folds, std::vector<std::string>{});
    Frames(1);
    EXPECT_EQ(folds, std::vector<std::string>{"collapsible-banner expanded"});
    EXPECT_TRUE(network->BannerExpanded(AdFormat::CollapsibleBanner));
    EXPECT_EQ(network->BannerAnchor(AdFormat::CollapsibleBanner), sdk::BannerPosition::TopCenter);
    network->SetExpanded(AdFormat::CollapsibleBanner, false);
    network->ShowBanner(AdFormat::Mrec, "mrec");
    network->SetExpanded(AdFormat::Mrec, true);
    Frames(1);
    // Unlike Heard, this list is never emptied, so the first expansion is still at its head.
    EXPECT_EQ(folds, (std::vector<std::string>{"collapsible-banner expanded",
                                               "collapsible-banner collapsed", "mrec expanded"}));
    network->DestroyBanner(AdFormat::CollapsibleBanner, "folding");
    EXPECT_FALSE(network->BannerShowing(AdFormat::CollapsibleBanner));
    EXPECT_FALSE(network->HasLoaded(AdFormat::CollapsibleBanner));
}

}  // namespace
}  // namespace sdktest
