// A picture kept from frame to frame and brought up to date where something changed must equal
// the same frame drawn whole (but for cairo's rounding of a few edge pixels): at rest, while
// pieces slide past others, with a panel shown and after it closes, on the window's shape and
// on one that letterboxes the screen. The board's pieces copied from kept pictures of their
// looks must show as their drawing does.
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
/// A piece copied from a picture of its look differs from its drawing by cairo's rounding of
/// its edges' shading, drawn in one step or two.
constexpr int kCopyRounding = 2;
/// A moving piece copied from a picture of its look at rest, smoothly posed and placed, differs
/// from its drawing on its outline, by more than this many levels on no more than that many
/// pixels: a piece missing, cut short or a pixel out of place differs on hundreds.
constexpr int kSmoothed = 64;
constexpr int kSmoothedPixels = 60;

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
        SessionOptions options;
        options.recordFields = {{"mapLevel", std::to_string(level - 1)}, {"tutorial", "false"}};
        if (adverts) {
            options.adNetworkProfile =
                std::filesystem::path(SLIDEGATE_DEFAULT_ASSETS) / "Config" / "AdNetwork.json";
            options.remoteConfigUrl = "http://127.0.0.1:9/remote.json";
        }
        Boot(options);
    }
    /// Boots the test level of that name.
    void Boot(const std::string& levelFile) {
        SessionOptions options;
        options.levelFile =
            std::string(SLIDEGATE_SOURCE_DIR) + "/tests/app/render/levels/" + levelFile;
        options.recordFields = {{"tutorial", "false"}};
        Boot(options);
    }
    void Boot(SessionOptions options) {
        sg::Log::SetConsoleEnabled(false);
        options.screenWidth = 540;
        options.screenHeight = 960;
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
            const Difference d = Compare(kept, whole);
            if (d.worst <= kRounding && d.differing <= kRoundedShare * size.width * size.height)
                continue;
            // Both pictures are kept for a look.
            FAIL() << what << ", frame " << frames << ": " << Keep(d, kept, whole, "kept");
        }
    }
    /// Checks the picture as the window draws it whole, its board's pieces copied from kept
    /// pictures of their looks, against the same frame drawn from the pieces' commands, as a
    /// screenshot is: a still piece differs only by cairo's rounding, a moving one by smoothing
    /// its outline; none is missing, cut short or out of place.
    void CheckAgainstDrawing(const std::string& what, bool moving) {
        const PictureSize size = GetParam();
        if (HasFailure()) return;
        FrameSurface copied, drawn;
        copied.SetIdleRate(kIdleRate);
        drawn.SetIdleRate(kIdleRate);
        drawn.SetSprites(false);
        copied.Draw(size.width, size.height);
        drawn.Draw(size.width, size.height);
        const Difference d = Compare(copied, drawn);
        if (moving ? d.beyond <= kSmoothedPixels : d.worst <= kCopyRounding) return;
        FAIL() << what << ", frame " << frames
               << ", copied pieces against drawn ones: " << Keep(d, copied, drawn, "copied") << "; "
               << d.beyond << " by more than " << kSmoothed;
    }

    struct Difference {
        int worst = 0;      // levels of 255
        int differing = 0;  // pixels
        int beyond = 0;     // pixels differing by more than a moving outline's smoothing
        int firstX = -1, firstY = -1;
    };
    static Difference Compare(const FrameSurface& a, const FrameSurface& b) {
        EXPECT_EQ(a.stride(), b.stride());
        Difference found;
        for (int y = 0; y < a.height(); ++y) {
            const unsigned char* p = a.pixels() + y * a.stride();
            const unsigned char* q = b.pixels() + y * b.stride();
            for (int x = 0; x < a.width(); ++x) {
                int d = 0;
                for (int c = 0; c < 3; ++c)  // blue, green, red; the fourth byte is unused
                    d = std::max(d, std::abs(p[x * 4 + c] - q[x * 4 + c]));
                if (d == 0) continue;
                if (found.differing++ == 0) found.firstX = x, found.firstY = y;
                if (d > kSmoothed) ++found.beyond;
                found.worst = std::max(found.worst, d);
            }
        }
        return found;
    }
    /// Writes both pictures for a look, and says where.
    static std::string Keep(const Difference& d, const FrameSurface& a, const FrameSurface& b,
                            const std::string& aName) {
        const auto dir = std::filesystem::temp_directory_path();
        std::string error;
        a.WritePng(dir / ("slidegate-" + aName + ".png"), error);
        b.WritePng(dir / "slidegate-whole.png", error);
        return std::to_string(d.differing) + " pixels differ from the whole picture, by up to " +
               std::to_string(d.worst) + ", the first at " + std::to_string(d.firstX) + "," +
               std::to_string(d.firstY) + " (both in " + dir.string() + "/slidegate-" + aName +
               ".png and -whole.png)";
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

TEST_P(CachedFrameTest, IdleMotionLeftToWaitIsBroughtUpToDateByTheNextFrameDrawn) {
    Boot(60);
    Run(90, "at rest");
    // The countdown bar's edge moves on every frame, the doors' chevrons at every step: frames
    // in which nothing else changed are left undrawn, then one frame drawn shows them all.
    const PictureSize size = GetParam();
    int waited = 0;
    for (int i = 0; i < 30; ++i) {
        session->Frame();
        ++frames;
        if (kept.Draw(size.width, size.height, true).empty() && kept.IdleOnly()) ++waited;
    }
    EXPECT_GT(waited, 20) << "frames in which only idle motion moved";
    Run(1, "the frame after idle motion waited", 1);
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

TEST_P(CachedFrameTest, ABlockSlidingPastASpikeADoorASpringAndABlockToTheBoardsEdge) {
    Boot("slide_past.json");
    Run(20, "at rest");
    CheckAgainstDrawing("at rest", false);
    for (const float dx : {300.f, -300.f}) {
        Swipe(dx, 0);
        for (int i = 0; i < 12; ++i) {
            Run(1, "sliding", 1);
            CheckAgainstDrawing("sliding", true);
        }
        Run(40, "stopped", 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CachedFrameTest,
                         ::testing::Values(PictureSize{540, 960}, PictureSize{601, 1000}),
                         [](const auto& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });
