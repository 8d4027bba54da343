// The follow-camera rig: following a target and framing a rectangle on the screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"

using namespace sg;

namespace {

// Lets a FollowCamera rig run for one frame and checks where the camera ends up and what it shows.
// The engine is declared first because the nodes are created in its active scene. The framing
// tests project the corners of the framed rectangle to pixels and compare them with the free area
// worked out from the insets.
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
    // The rig moves the camera during the frame, so the position is read afterwards; x and y come
    // from the target, while z stays at -10.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(eye->position(), (Vec3{2, 3, -10}));
}

TEST_F(FollowCameraTest, WithoutACameraOfItsOwnItDrivesTheMainCamera) {
    eye->tag = "MainCamera";
    // This node has no Camera, so the rig has to find the one tagged above.
    auto* rig = engine.activeScene().CreateRoot("Rig")->AddComponent<FollowCamera>();
    rig->Follow(target);
    target->SetPosition({-4, 1, 0});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(eye->position(), (Vec3{-4, 1, 0}));
}

namespace {

struct FrameCase {
    const char* name;
    // In world units; the margin is added on all four sides, so a width of 8 with margin 0.5 takes
    // 9.
    float width, height, margin;
    FrameInsets insets;  // pixels kept free along the screen's edges
    bool widthLimits;    // the framed width, not the band's height, touches the free area's edges
};

// GoogleTest finds this by argument lookup and shows the case's name in failures instead of its
// raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture derives from plain Test, so the parameter comes in through WithParamInterface.
class FrameSizeTest : public FollowCameraTest, public ::testing::WithParamInterface<FrameCase> {};

}  // namespace

TEST_P(FrameSizeTest, TheFramedRectangleFitsTheBandAndTouchesTwoEdgesCentredInIt) {
    const FrameCase& c = GetParam();
    Screen::SetResolution(1080, 1920, false, 60);
    eye->SetPosition({0, 0, -10});
    auto* rig = eye->AddComponent<FollowCamera>();
    rig->Follow(target);
    target->SetPosition({5, 5, 0});
    rig->FrameSize(c.width, c.height, c.margin, c.insets);
    engine.Frame(1.0 / 60);
    // Corners around the target at (5, 5), margin included: "Wide" runs from (0.5, 2.5) to (9.5,
    // 7.5).
    const Vec2 low =
        camera->WorldToScreenPoint({5 - c.width / 2 - c.margin, 5 - c.height / 2 - c.margin});
    const Vec2 high =
        camera->WorldToScreenPoint({5 + c.width / 2 + c.margin, 5 + c.height / 2 + c.margin});
    // The insets along each axis give way in proportion where they would leave less than half
    // of the screen.
    const auto share = [](float first, float second, float extent) {
        // Insets of 900 and 300 across 1080 pixels add up to 1200, over the limit of 540, so both
        // shrink by 0.45 to 405 and 135. With no insets the test is false and nothing is divided
        // by zero.
        return first + second > extent / 2 ? extent / 2 / (first + second) : 1;
    };
    const float across = share(c.insets.left, c.insets.right, 1080);
    const float along = share(c.insets.bottom, c.insets.top, 1920);
    const float freeLeft = c.insets.left * across, freeRight = 1080 - c.insets.right * across;
    const float bandLow = c.insets.bottom * along, bandHigh = 1920 - c.insets.top * along;
    constexpr float kPixel = 0.01f;
    EXPECT_GE(low.x, freeLeft - kPixel);
    EXPECT_GE(low.y, bandLow - kPixel);
    EXPECT_LE(high.x, freeRight + kPixel);
    EXPECT_LE(high.y, bandHigh + kPixel);
    EXPECT_NEAR((low.x + high.x) / 2, (freeLeft + freeRight) / 2, kPixel);
    EXPECT_NEAR((low.y + high.y) / 2, (bandLow + bandHigh) / 2, kPixel);
    // The tighter axis sets the scale and the other keeps some slack. "SquareInAShortBand" could
    // have 1080 / 6 = 180 pixels a unit across, but its band of 960 allows 160, so the height
    // decides.
    if (c.widthLimits) {
        EXPECT_NEAR(high.x - low.x, freeRight - freeLeft, kPixel);
    } else {
        EXPECT_NEAR(high.y - low.y, bandHigh - bandLow, kPixel);
    }
}

// The function at the end names each test after its case, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, FrameSizeTest,
    ::testing::Values(FrameCase{"Wide", 8, 4, 0.5f, {}, true},
                      FrameCase{"Tall", 4, 10, 1, {}, false},
                      FrameCase{"Square", 6, 6, 0, {}, true},
                      FrameCase{"SquareInAShortBand", 6, 6, 0, {0, 0, 600, 500}, false},
                      FrameCase{"WideInABand", 8, 4, 0.5f, {0, 0, 400, 300}, true},
                      FrameCase{"TallUnderATopBar", 4, 10, 1, {0, 0, 0, 320}, false},
                      FrameCase{"InsetsPastHalfTheScreen", 6, 6, 0, {0, 0, 1500, 500}, false},
                      FrameCase{"BesideALeftColumn", 6, 6, 0, {400, 0, 100, 0}, true},
                      FrameCase{"TallBesideAColumn", 4, 10, 1, {100, 0, 160, 0}, false},
                      FrameCase{"SideInsetsPastHalfTheWidth", 8, 4, 0, {900, 300, 0, 0}, true}),
    [](const auto& param) { return std::string(param.param.name); });
