// AdsHeadlessTest.cpp: the advertising of the real game, booted headless: a bad ad network
// profile, the shipped adapter against the set-up asset, and failed rewarded loads moving the
// format to its next adapter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RunSlidegate.h"

#include "app/session/GameSession.h"
#include "engine/core/Log.h"
#include "engine/record/Fields.h"
#include "game/ads/AdsManager.h"
#include "game/ads/IronSourceMediationController.h"
#include "game/ads/MaxMediationController.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

// Boots the whole game inside the test process for each fixture test and checks its adverts
// through AdsManager and the captured log. The capture is a member, so it is in place before SetUp
// boots the session and holds the boot's own messages too. The session ends before the console
// comes back, which keeps its shutdown off the terminal. The last test starts the binary instead,
// since it checks an exit status and printed text.
struct AdsHeadlessTest : ::testing::Test {
    sg::LogCapture log;
    std::optional<GameSession> session;

    void SetUp() override {
        sg::Log::SetConsoleEnabled(false);
        SessionOptions options;
        options.recordFields = {{"tutorial", "false"}};
        session.emplace(options);  // no profile: every load fails
        ASSERT_TRUE(session->BootToLevel());
    }
    void TearDown() override {
        session.reset();
        sg::Log::SetConsoleEnabled(true);
    }
};

TEST_F(AdsHeadlessTest, TheShippedAdapterHoldsTheSetUpAssetsIdentifiers) {
    AdsManager* manager = AdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* max = dynamic_cast<MaxMediationController*>(
        manager->GetAdsMediationController(AdsMediationType::MAX));
    ASSERT_NE(max, nullptr);
    // Both values are copied before the update, so the comparisons after it fail if
    // UpdateAdsMediationConfig changes the banner position or a setting that ToJson writes.
    const sg::Json authored = sg::ToJson(max->m_MaxAdConfig);
    const sdk::BannerPosition position = max->m_BannerPosition;
    manager->UpdateAdsMediationConfig();
    EXPECT_EQ(sg::ToJson(max->m_MaxAdConfig), authored);
    EXPECT_EQ(max->m_BannerPosition, position);
    EXPECT_EQ(sdk::App::DefaultInstance().adMediation().sdkKey(), max->m_MaxAdConfig.SDKKey());
}

TEST_F(AdsHeadlessTest, ThreeFailedRewardedLoadsMoveTheFormatToItsSecondAdapter) {
    AdsManager* manager = AdsManager::Instance();
    ASSERT_NE(manager, nullptr);
    AdsMediationController* first = manager->GetSelectedMediation(AdsType::REWARDED);
    AdsMediationController* second =
        manager->GetAdsMediationController(AdsMediationType::IRONSOURCE);
    ASSERT_NE(second, nullptr);
    // Added behind the adapters already listed, so the format has somewhere to move once its first
    // adapter is given up.
    manager->RewardVideoAdsConfig()->adsMediations.emplace_back(second);
    // One load failed during the boot; the retries follow every 5 s.
    const auto failures = [this] { return log.Count("RewardedVideoAd MAX Loaded Fail"); };
    ASSERT_EQ(failures(), 1);
    while (failures() < 2)
        session->Frame();
    // Two failures must leave the adapter as it was; the switch is due at the third, and for this
    // format alone, as the interstitial check at the end shows.
    EXPECT_EQ(manager->GetSelectedMediation(AdsType::REWARDED), first);
    while (failures() < 3)
        session->Frame();
    EXPECT_EQ(manager->GetSelectedMediation(AdsType::REWARDED), second);
    EXPECT_EQ(manager->GetSelectedMediation(AdsType::INTERSTITIAL), first);
}

TEST(AdsProfileTest, ABadProfileIsOneLineNamingTheFileAndMemberAndTheRunGoesOn) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("slidegate-profile-" + std::to_string(getpid()) + ".json");
    // A number where a boolean is wanted: the message expects true in its place, which fits the
    // script's demand for a loaded rewarded advert after 2 s.
    std::ofstream(file) << R"({"rewarded": {"fill": 1}})";
    const std::filesystem::path script = file.string() + ".sim";
    std::ofstream(script) << "wait 2\nexpect /ads/loaded/rewarded == true\n";
    const apptest::CliRun run = apptest::Slidegate("sim --quiet --set tutorial=false --ads " +
                                                   file.string() + " --script " + script.string());
    std::filesystem::remove(script);
    std::filesystem::remove(file);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Ad network profile " + file.string() +
                           ": \"rewarded.fill\" must be true or false (found 1); using true\n"),
              std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace slidegate
