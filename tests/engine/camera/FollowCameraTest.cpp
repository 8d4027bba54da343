// The follow-camera rig: following a target and framing a rectangle on the screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"

using namespace sg;

namespace {

struct FollowCameraTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    Node* eye = engine.activeScene().CreateRoot("Camera");
    Camera* camera = eye->AddComponent<Camera>();
    Node* target = engine.activeScene().CreateRoot("Target");
};

}  // namespace

TEST_F(FollowCameraTest, LateUpdatePutsTheCameraOnTheTargetKeepingItsDepth) {
    eye->SetPosition({0, 0, -10});
    auto* rig = eye->AddComponent<FollowCamera>();
    rig->Follow(target);
    target->SetPosition({2, 3, 5});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(eye->position(), (Vec3{2, 3, -10}));
}

TEST_F(FollowCameraTest, WithoutACameraOfItsOwnItDrivesTheMainCamera) {
    eye->tag = "MainCamera";
    auto* rig = engine.activeScene().CreateRoot("Rig")->AddComponent<FollowCamera>();
    rig->Follow(target);
    target->SetPosition({-4, 1, 0});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(eye->position(), (Vec3{-4, 1, 0}));
}

namespace {

struct FrameCase {
    const char* name;
    float width, height, margin;
    float bottomInset, topInset;  // pixels kept free along the screen's bottom and top
    bool widthLimits;  // the framed width, not the band's height, touches the band's edges
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameSizeTest : public FollowCameraTest, public ::testing::WithParamInterface<FrameCase> {};

}  // namespace

TEST_P(FrameSizeTest, TheFramedRectangleFitsTheBandAndTouchesTwoEdgesCentredInIt) {
    const FrameCase& c = GetParam();
    Screen::SetResolution(1080, 1920, false, 60);
    eye->SetPosition({0, 0, -10});
    auto* rig = eye->AddComponent<FollowCamera>();
    rig->Follow(target);
    target->SetPosition({5, 5, 0});
    rig->FrameSize(c.width, c.height, c.margin, c.bottomInset, c.topInset);
    engine.Frame(1.0 / 60);
    const Vec2 low =
        camera->WorldToScreenPoint({5 - c.width / 2 - c.margin, 5 - c.height / 2 - c.margin});
    const Vec2 high =
        camera->WorldToScreenPoint({5 + c.width / 2 + c.margin, 5 + c.height / 2 + c.margin});
    // The insets give way in proportion where they would leave less than half the screen.
    const float insets = c.bottomInset + c.topInset;
    const float giveWay = insets > 960 ? 960 / insets : 1;
    const float bandLow = c.bottomInset * giveWay, bandHigh = 1920 - c.topInset * giveWay;
    constexpr float kPixel = 0.01f;
    EXPECT_GE(low.x, -kPixel);
    EXPECT_GE(low.y, bandLow - kPixel);
    EXPECT_LE(high.x, 1080 + kPixel);
    EXPECT_LE(high.y, bandHigh + kPixel);
    EXPECT_NEAR((low.x + high.x) / 2, 540, kPixel);
    EXPECT_NEAR((low.y + high.y) / 2, (bandLow + bandHigh) / 2, kPixel);
    if (c.widthLimits) {
        EXPECT_NEAR(high.x - low.x, 1080, kPixel);
    } else {
        EXPECT_NEAR(high.y - low.y, bandHigh - bandLow, kPixel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, FrameSizeTest,
    ::testing::Values(FrameCase{"Wide", 8, 4, 0.5f, 0, 0, true},
                      FrameCase{"Tall", 4, 10, 1, 0, 0, false},
                      FrameCase{"Square", 6, 6, 0, 0, 0, true},
                      FrameCase{"SquareInAShortBand", 6, 6, 0, 600, 500, false},
                      FrameCase{"WideInABand", 8, 4, 0.5f, 400, 300, true},
                      FrameCase{"TallUnderATopBar", 4, 10, 1, 0, 320, false},
                      FrameCase{"InsetsPastHalfTheScreen", 6, 6, 0, 1500, 500, false}),
    [](const auto& param) { return std::string(param.param.name); });
