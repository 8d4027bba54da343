// A picture kept from frame to frame and brought up to date where something changed must equal
// the same frame drawn whole (but for cairo's rounding of a few edge pixels): at rest, while
// pieces slide, with a panel shown and after it closes, on the window's shape and on one that
// letterboxes the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/render/FrameSurface.h"
#include "app/session/GameSession.h"
#include "engine/core/Log.h"
#include "game/ads/SDKBridge.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIElement.h"
#include "sdk/App.h"

using namespace slidegate;

namespace {

constexpr int kIdleRate = 15;
/// Where a piece is drawn again in part, cairo rounds some antialiased pixels of its outlines
/// a level differently from the whole picture (it composites a cut shape in other
/// steps); nothing else may differ.
constexpr int kRounding = 1;            // levels of 255
constexpr double kRoundedShare = 1e-3;  // of the picture's pixels

struct PictureSize {
    int width, height;
};

struct CachedFrameTest : ::testing::TestWithParam<PictureSize> {
    std::unique_ptr<GameSession> session;
    FrameSurface kept;  // drawn every frame, as the window draws
    int frames = 0;

    /// Boots that level; `adverts`: with the shipped advert profile, in which every format
    /// fills (and no remote settings, so no app-open advert comes).
    void Boot(int level, bool adverts = false) {
        sg::Log::SetConsoleEnabled(false);
        SessionOptions options;
        options.recordFields = {{"mapLevel", std::to_string(level - 1)}, {"tutorial", "false"}};
        options.screenWidth = 540;
        options.screenHeight = 960;
        if (adverts) {
            options.adNetworkProfile =
                std::filesystem::path(SLIDEGATE_DEFAULT_ASSETS) / "Config" / "AdNetwork.json";
            options.remoteConfigUrl = "http://127.0.0.1:9/remote.json";
        }
        session = std::make_unique<GameSession>(options);
        ASSERT_TRUE(session->BootToLevel());
        kept.SetIdleRate(kIdleRate);
    }
    void TearDown() override { sg::Log::SetConsoleEnabled(true); }

    /// Runs `count` frames, bringing the kept picture up to date after each, and checks every
    /// `every`-th one against a picture drawn whole.
    void Run(int count, const std::string& what, int every = 2) {
        const PictureSize size = GetParam();
        if (HasFailure()) return;  // the first difference is the one to look at
        for (int i = 0; i < count; ++i) {
            session->Frame();
            ++frames;
            kept.Draw(size.width, size.height);
            if (i % every != every - 1) continue;
            FrameSurface whole;
            whole.SetIdleRate(kIdleRate);
            whole.Draw(size.width, size.height);
            ASSERT_EQ(kept.stride(), whole.stride());
            int worst = 0, differing = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < size.height; ++y) {
                const unsigned char* a = kept.pixels() + y * kept.stride();
                const unsigned char* b = whole.pixels() + y * whole.stride();
                for (int x = 0; x < size.width; ++x) {
                    int d = 0;
                    for (int c = 0; c < 3; ++c)  // blue, green, red; the fourth byte is unused
                        d = std::max(d, std::abs(a[x * 4 + c] - b[x * 4 + c]));
                    if (d == 0) continue;
                    if (differing++ == 0) firstX = x, firstY = y;
                    worst = std::max(worst, d);
                }
            }
            if (worst <= kRounding && differing <= kRoundedShare * size.width * size.height)
                continue;
            // Both pictures are kept for a look.
            const auto dir = std::filesystem::temp_directory_path();
            std::string error;
            kept.WritePng(dir / "slidegate-kept.png", error);
            whole.WritePng(dir / "slidegate-whole.png", error);
            FAIL() << what << ", frame " << frames << ": " << differing
                   << " pixels differ from the whole picture, by up to " << worst
                   << ", the first at " << firstX << "," << firstY << " (both in " << dir.string()
                   << "/slidegate-kept.png and -whole.png)";
        }
    }
    void Queue(sg::InputFrame input) { session->engine().input().QueueFrame(std::move(input)); }
    void Swipe(float dx, float dy) {
        const sg::Vec2 from{270, 480}, to{270 + dx, 480 + dy};
        sg::InputFrame began, moved, ended;
        began.touches.push_back({0, sg::TouchPhase::Began, from});
        moved.touches.push_back({0, sg::TouchPhase::Moved, to});
        ended.touches.push_back({0, sg::TouchPhase::Ended, to});
        for (auto* input : {&began, &moved, &ended}) {
            Queue(*input);
            Run(1, "swipe");
        }
    }
    void Release(sg::KeyCode key) {
        sg::InputFrame input;
        input.keysReleased.push_back(key);
        Queue(input);
    }
    bool Shown(const std::string& panel) {
        auto* ui = session->engine().FindObjectOfType<GameUI>();
        if (!ui) return false;
        const std::vector<std::string> shown = ui->ShownNames();
        return std::find(shown.begin(), shown.end(), panel) != shown.end();
    }
};

}  // namespace

TEST_P(CachedFrameTest, TheHeaviestLevelAtRestSlidingAndUnderThePausePanel) {
    Boot(60);
    Run(90, "at rest");
    Swipe(-200, 0);
    Run(60, "sliding left");
    Swipe(0, 200);
    Run(60, "sliding up");
    Release(sg::KeyCode::P);
    Run(40, "the pause panel opening");
    ASSERT_TRUE(Shown("UIPause"));
    Run(60, "the pause panel shown", 3);
    session->engine().FindObjectOfType<GameUI>()->Get("UIPause")->Hide();
    Run(60, "after the pause panel closed");
    EXPECT_FALSE(Shown("UIPause"));
}

TEST_P(CachedFrameTest, TheFirstLevelWonAndItsPanel) {
    Boot(1);
    Run(20, "at rest");
    Swipe(200, 0);
    Run(200, "the win and its panel", 3);
    EXPECT_TRUE(Shown("UIWin"));
}

TEST_P(CachedFrameTest, ABannerAndAnAdvertCountingDown) {
    Boot(1, true);
    Run(20, "with a banner");
    SDKBridge::ShowAdsReward(GamePlacement::GoldShop, nullptr, nullptr);
    Run(150, "the advert counting down", 3);
    ASSERT_TRUE(sdk::App::DefaultInstance().adMediation().onScreen());
    sdk::App::DefaultInstance().adMediation().Close();
    Run(20, "after the advert");
}

INSTANTIATE_TEST_SUITE_P(Sizes, CachedFrameTest,
                         ::testing::Values(PictureSize{540, 960}, PictureSize{601, 1000}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });
