// AdOverlayTest.cpp: the simulated network's full-screen advert covers the picture while it is
// on screen and is gone once closed, its close button where a press closes it (that press goes
// no further), its card readable and its close button finger-sized on every screen; the level's
// banner is a labelled box along the bottom, below the board, until it is hidden, and the HUD's
// bottom row sits above it on every screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "app/render/AdOverlay.h"
#include "app/render/BannerOverlay.h"
#include "app/render/FrameSurface.h"
#include "app/session/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiLayout.h"
#include "game/ads/AdsManager.h"
#include "game/ads/SDKBridge.h"
#include "sdk/App.h"

using namespace slidegate;

namespace {

constexpr int kWidth = 540, kHeight = 960;

std::uint32_t PixelAt(const FrameSurface& surface, int x, int y) {
    std::uint32_t p = 0;
    std::memcpy(&p, surface.pixels() + y * surface.stride() + x * 4, 4);
    return p & 0xffffff;
}

/// The level placed, with adverts that fill; no remote settings ever arrive, so the app-open
/// advert of the start-up never comes.
std::unique_ptr<GameSession> BootWithAdverts(int width = kWidth, int height = kHeight) {
    SessionOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.recordFields = {{"tutorial", "false"}};
    options.adNetworkProfile =
        std::filesystem::path(SLIDEGATE_DEFAULT_ASSETS) / "Config" / "AdNetwork.json";
    options.remoteConfigUrl = "http://127.0.0.1:9/remote.json";
    auto session = std::make_unique<GameSession>(options);
    return session->BootToLevel() ? std::move(session) : nullptr;
}

TEST(AdOverlayTest, TheTestAdvertCoversThePictureUntilItIsClosed) {
    sg::Log::SetConsoleEnabled(false);
    auto session = BootWithAdverts();
    ASSERT_TRUE(session);
    sdk::SimulatedAdNetwork& network = sdk::App::DefaultInstance().adMediation();
    ASSERT_TRUE(network.HasLoaded(sdk::AdFormat::Rewarded));

    FrameSurface surface;
    // The card's gold frame runs down the left of the screen, a little in from its edge.
    const auto frameColour = [&surface] { return PixelAt(surface, 46, kHeight / 2); };
    surface.Draw(kWidth, kHeight);
    EXPECT_NE(frameColour(), 0xffd166u);

    SDKBridge::ShowAdsReward(GamePlacement::GoldShop, nullptr, nullptr);
    session->Frame();
    ASSERT_TRUE(network.onScreen());
    surface.Draw(kWidth, kHeight);
    EXPECT_EQ(frameColour(), 0xffd166u);

    // The close button sits in the top right corner, inside the screen.
    const sg::Rect close = AdCloseButton({kWidth, kHeight});
    EXPECT_GT(close.x, kWidth / 2);
    EXPECT_LE(close.x + close.width, kWidth);
    EXPECT_GT(close.y, kHeight / 2);
    EXPECT_LE(close.y + close.height, kHeight);

    network.Close();
    session->Frame();
    EXPECT_FALSE(network.onScreen());
    surface.Draw(kWidth, kHeight);
    EXPECT_NE(frameColour(), 0xffd166u);
    session.reset();
    sg::Log::SetConsoleEnabled(true);
}

TEST(AdOverlayTest, ThePressThatClosesTheAdvertNeverReachesTheGame) {
    sg::Log::SetConsoleEnabled(false);
    auto session = BootWithAdverts();
    ASSERT_TRUE(session);
    sdk::SimulatedAdNetwork& network = sdk::App::DefaultInstance().adMediation();
    SDKBridge::ShowAdsReward(GamePlacement::GoldShop, nullptr, nullptr);
    session->Frame();
    ASSERT_TRUE(network.onScreen());
    const sg::Vec2 screen{kWidth, kHeight};
    const sg::Rect close = AdCloseButton(screen);
    const sg::Vec2 at{close.x + close.width / 2, close.y + close.height / 2};
    const auto press = [&](sg::TouchPhase phase, bool down) {
        sg::InputFrame frame;
        frame.touches.push_back({0, phase, at});
        frame.pointerDown = down;
        frame.pointerPosition = at;
        return frame;
    };
    bool holding = false;
    // Elsewhere on the advert a press does nothing but is kept from the game.
    sg::InputFrame away = press(sg::TouchPhase::Began, true);
    away.touches[0].position = {10, 10};
    EXPECT_TRUE(ThroughAdvert(away, screen, holding).touches.empty());
    EXPECT_TRUE(network.onScreen());
    EXPECT_FALSE(holding);
    // On the close button it closes the advert; its frames up to the release stay away from
    // whatever button lies beneath.
    EXPECT_TRUE(ThroughAdvert(press(sg::TouchPhase::Began, true), screen, holding).touches.empty());
    EXPECT_TRUE(holding);
    session->Frame();
    EXPECT_FALSE(network.onScreen());
    EXPECT_TRUE(
        ThroughAdvert(press(sg::TouchPhase::Stationary, true), screen, holding).touches.empty());
    const sg::InputFrame release =
        ThroughAdvert(press(sg::TouchPhase::Ended, false), screen, holding);
    EXPECT_TRUE(release.touches.empty());
    EXPECT_FALSE(release.pointerDown);
    EXPECT_FALSE(holding);
    // The next press is the game's again.
    EXPECT_EQ(ThroughAdvert(press(sg::TouchPhase::Began, true), screen, holding).touches.size(),
              1u);
    session.reset();
    sg::Log::SetConsoleEnabled(true);
}

TEST(AdOverlayTest, TheAdvertsCardReadsAndItsCloseButtonTakesAFingerOnEveryScreen) {
    // A phone held sideways squeezes the reference screen into its height; the card's countdown
    // line (its text half the line's height, the card's smallest text 40/64 of that) and the
    // close button keep readable sizes there, inside the screen.
    for (const sg::Vec2 screen : {sg::Vec2{540, 960}, sg::Vec2{390, 844}, sg::Vec2{360, 640},
                                  sg::Vec2{844, 390}, sg::Vec2{932, 430}, sg::Vec2{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const sg::Rect close = AdCloseButton(screen);
        EXPECT_GE(close.width, 40);
        EXPECT_GE(close.x, 0);
        EXPECT_LE(close.x + close.width, screen.x);
        EXPECT_LE(close.y + close.height, screen.y);
        const sg::Rect line = AdvertCountdownLine(screen);
        EXPECT_GE(line.height / 2 * 40 / 64, 12);
        EXPECT_GE(line.y, 0);
        EXPECT_LE(line.y + line.height, screen.y);
    }
}

TEST(AdOverlayTest, TheLevelsBannerIsABoxAlongTheBottomUntilItIsHidden) {
    sg::Log::SetConsoleEnabled(false);
    auto session = BootWithAdverts();
    ASSERT_TRUE(session);
    const auto box = BannerOnScreen(sdk::AdFormat::Banner, {kWidth, kHeight});
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x, 0);
    EXPECT_EQ(box->y, 0);  // y up: the bottom edge
    EXPECT_EQ(box->width, kWidth);
    EXPECT_FLOAT_EQ(box->height, 80);
    FrameSurface surface;
    surface.Draw(kWidth, kHeight);
    EXPECT_EQ(PixelAt(surface, kWidth / 2, kHeight - 40), 0x1f2a44u);  // the box's inside

    AdsManager::Instance()->HideBannerAds();
    EXPECT_FALSE(BannerOnScreen(sdk::AdFormat::Banner, {kWidth, kHeight}));
    surface.Draw(kWidth, kHeight);
    EXPECT_NE(PixelAt(surface, kWidth / 2, kHeight - 40), 0x1f2a44u);
    session.reset();
    sg::Log::SetConsoleEnabled(true);
}

TEST(AdOverlayTest, TheBottomHudSitsAboveTheBannerOnEveryScreen) {
    sg::Log::SetConsoleEnabled(false);
    const struct {
        int width, height;
    } screens[] = {{540, 960}, {390, 844}, {1170, 2532}, {1536, 2048}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        auto session = BootWithAdverts(screen.width, screen.height);
        ASSERT_TRUE(session);
        const sg::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
        const auto banner = BannerOnScreen(sdk::AdFormat::Banner, size);
        ASSERT_TRUE(banner);
        const float bannerTop = banner->y + banner->height;
        int checked = 0;
        for (const sg::UiItem& item : sg::LayOutInterface(size)) {
            bool bottomHud = false;
            for (const sg::Node* n = item.node; n && !bottomHud; n = n->parent())
                bottomHud = n->name == "Boosters" || n->name == "Hint";
            if (!bottomHud) continue;
            EXPECT_GE(item.rect.y, bannerTop) << item.node->name;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
    sg::Log::SetConsoleEnabled(true);
}

}  // namespace
