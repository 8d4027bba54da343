// Pictures of the running game drawn offscreen, checked with pixel probes: the board's pieces
// show in their colours where they stand, and interface widgets show where they are laid out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/render/FrameSurface.h"
#include "app/render/Palette.h"
#include "app/session/GameSession.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Level.h"
#include "game/board/LevelMananger.h"

using namespace slidegate;

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const FrameSurface& surface, int x, int y) {
    std::uint32_t p = 0;
    std::memcpy(&p, surface.pixels() + y * surface.stride() + x * 4, 4);
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff)};
}

Rgb Of(sg::Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

::testing::AssertionResult Near(Rgb expected, Rgb found, int tolerance) {
    if (std::abs(expected.r - found.r) <= tolerance &&
        std::abs(expected.g - found.g) <= tolerance && std::abs(expected.b - found.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected about (" << expected.r << ", " << expected.g << ", " << expected.b
           << "), found (" << found.r << ", " << found.g << ", " << found.b << ")";
}

struct FrameRendererTest : ::testing::Test {
    std::unique_ptr<GameSession> session;
    FrameSurface surface;

    void SetUp() override {
        sg::Log::SetConsoleEnabled(false);  // the game's own log lines are not what is tested
        SessionOptions options;
        options.levelFile =
            std::string(SLIDEGATE_SOURCE_DIR) + "/tests/app/render/levels/probe.json";
        options.recordFields = {{"tutorial", "false"}};  // the pictures are of the board
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        session = std::make_unique<GameSession>(options);
        ASSERT_TRUE(session->BootToLevel());
        session->Frame();  // the camera rig has followed the board
    }
    void TearDown() override { sg::Log::SetConsoleEnabled(true); }
    /// The picture pixel showing a point of a board cell, `dx`, `dy` in cells from its centre.
    static std::pair<int, int> PixelOfCell(int col, int row, float dx = 0, float dy = 0) {
        auto* level = sg::Engine::Current().FindObjectOfType<Level>();
        const sg::Vec3 centre = level->CellCenter(col, row);
        const float cell = level->CellSize();
        const sg::Vec2 screen =
            sg::Camera::main()->WorldToScreenPoint({centre.x + dx * cell, centre.y + dy * cell});
        return {static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y)};
    }
    Rgb Probe(int col, int row, float dx = 0, float dy = 0) const {
        auto [x, y] = PixelOfCell(col, row, dx, dy);
        return PixelAt(surface, x, y);
    }
};

}  // namespace

TEST_F(FrameRendererTest, BlocksShowTheirColourWhereTheyStand) {
    surface.Draw(kWidth, kHeight);
    const Rgb red = Probe(3, 1);
    EXPECT_GT(red.r, 170) << "red block at 3,1";
    EXPECT_LT(red.g, 110);
    EXPECT_LT(red.b, 110);
    const Rgb green = Probe(4, 2);
    EXPECT_GT(green.g, 140) << "green block at 4,2";
    EXPECT_LT(green.r, 110);
    EXPECT_LT(green.b, 120);
    const Rgb yellow = Probe(1, 1, 0, -0.3f);  // the swiped block's chin, under its smile
    EXPECT_GT(yellow.r, 200) << "the swiped block at 1,1 is yellow";
    EXPECT_GT(yellow.g, 150);
    EXPECT_LT(yellow.b, 100);
}

TEST_F(FrameRendererTest, WallsFloorAndOutsideShowTheirOwnColours) {
    surface.Draw(kWidth, kHeight);
    // Inside a wall's top face, away from the brick seams.
    EXPECT_TRUE(Near(Of(palette::kWall), Probe(3, 3, 0.3f, 0.2f), 24)) << "wall at 3,3";
    EXPECT_TRUE(Near(Of(palette::kFloorA), Probe(2, 2), 8)) << "floor at 2,2";
    EXPECT_TRUE(Near(Of(palette::kFloorB), Probe(2, 1), 8)) << "floor at 2,1";
    const Rgb sky = PixelAt(surface, kWidth / 2, kHeight - 20);
    EXPECT_LT(sky.r, 90) << "the backdrop below the board is dark";
}

TEST_F(FrameRendererTest, APictureOfAnotherShapeLetterboxesTheScreen) {
    surface.Draw(1000, 960);  // the 540 x 960 screen sits in the middle
    EXPECT_TRUE(Near(Of(palette::kBars), PixelAt(surface, 100, 480), 2));
    EXPECT_TRUE(Near(Of(palette::kBars), PixelAt(surface, 900, 480), 2));
    auto [x, y] = PixelOfCell(3, 1);
    const Rgb red = PixelAt(surface, x + 230, y);
    EXPECT_GT(red.r, 170);
    EXPECT_LT(red.g, 110);
}

TEST_F(FrameRendererTest, TheSwipedBlockMovesInThePicture) {
    surface.Draw(kWidth, kHeight);
    const Rgb before = Probe(2, 1, 0, -0.3f);
    // Slide right: the swiped block ends next to the red block.
    sg::InputFrame began, moved, ended;
    began.touches.push_back({0, sg::TouchPhase::Began, {270, 480}});
    moved.touches.push_back({0, sg::TouchPhase::Moved, {400, 480}});
    ended.touches.push_back({0, sg::TouchPhase::Ended, {400, 480}});
    for (auto* frame : {&began, &moved, &ended}) {
        session->engine().input().QueueFrame(*frame);
        session->Frame();
    }
    for (int i = 0; i < 30; ++i)
        session->Frame();
    surface.Draw(kWidth, kHeight);
    EXPECT_TRUE(Near(Of(palette::kFloorB), before, 8)) << "cell 2,1 was empty floor";
    const Rgb after = Probe(2, 1, 0, -0.3f);
    EXPECT_GT(after.r, 200) << "the swiped block has come to 2,1";
    EXPECT_LT(after.b, 100);
}

TEST_F(FrameRendererTest, WidgetsAreDrawnWhereTheyAreLaidOut) {
    sg::Node* canvas = session->engine().activeScene().CreateRoot("TestCanvas");
    canvas->AddComponent<sg::Canvas>()->sortingOrder = 10;
    canvas->AddComponent<sg::CanvasScaler>();
    // A white panel in the lower half; its left half is filled, the right left out.
    sg::Node* panel = canvas->CreateChild("Panel");
    auto* rt = panel->AddComponent<sg::RectTransform>();
    rt->SetSizeDelta({800, 300});
    rt->SetAnchoredPosition({0, -500});
    auto* image = panel->AddComponent<sg::Image>();
    image->color = {1, 1, 1, 1};
    image->fillAmount = 0.5f;
    // Dark text on a light strip in the upper half.
    sg::Node* strip = canvas->CreateChild("Strip");
    auto* stripRect = strip->AddComponent<sg::RectTransform>();
    stripRect->SetSizeDelta({900, 200});
    stripRect->SetAnchoredPosition({0, 500});
    strip->AddComponent<sg::Image>()->color = sg::Color::Hex(0xf0f0f0);
    sg::Node* label = strip->CreateChild("Label");
    auto* text = label->AddComponent<sg::Text>();
    text->text = "SLIDE ON";
    text->fontSize = 120;
    text->bold = true;
    surface.Draw(kWidth, kHeight);

    // 1080 x 1920 reference units on a 540 x 960 screen: half scale, y down in the picture.
    EXPECT_TRUE(Near({255, 255, 255}, PixelAt(surface, 270 - 100, 480 + 200), 1));
    EXPECT_FALSE(Near({255, 255, 255}, PixelAt(surface, 270 + 100, 480 + 200), 60));
    int dark = 0, light = 0;
    for (int y = 480 - 300; y < 480 - 200; ++y)
        for (int x = 270 - 225; x < 270 + 225; ++x) {
            const Rgb p = PixelAt(surface, x, y);
            dark += p.r + p.g + p.b < 150;
            light += p.r + p.g + p.b > 600;
        }
    EXPECT_GT(dark, 500) << "the letters are drawn";
    EXPECT_GT(light, 5000) << "around them the strip shows";
}
