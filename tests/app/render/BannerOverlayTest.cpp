// BannerOverlayTest.cpp: the level's banner is a labelled box along the bottom of the picture,
// below the board, where a press lands on it; a hidden banner has no box.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "app/GameSession.h"
#include "app/render/BannerOverlay.h"
#include "app/render/FrameSurface.h"
#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "sdk/App.h"

using namespace slidegate;

namespace {

constexpr int kWidth = 540, kHeight = 960;

std::uint32_t PixelAt(const FrameSurface& surface, int x, int y) {
    std::uint32_t p = 0;
    std::memcpy(&p, surface.pixels() + y * surface.stride() + x * 4, 4);
    return p & 0xffffff;
}

TEST(BannerOverlayTest, TheLevelsBannerIsABoxAlongTheBottomUntilItIsHidden) {
    sg::Log::SetConsoleEnabled(false);
    SessionOptions options;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    options.recordFields = {{"tutorial", "false"}};
    options.adNetworkProfile =
        std::filesystem::path(SLIDEGATE_DEFAULT_ASSETS) / "Config" / "AdNetwork.json";
    options.remoteConfigUrl = "http://127.0.0.1:9/remote.json";  // no start-up app-open advert
    auto session = std::make_unique<GameSession>(options);
    ASSERT_TRUE(session->BootToLevel());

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

}  // namespace
