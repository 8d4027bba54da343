// The camera's zoom bounds: a size outside them eases onto the nearer bound and stays there;
// the developer's move has nothing to do without the swiped block in the scene.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/board/CameraLerpMoveZoom.h"
#include "game/board/CameraZoom.h"
#include "tests/game/frame/FrameFixture.h"

using namespace slidegate;

namespace {

struct CameraZoomTest : frametest::FrameFixture,
                        ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(CameraZoomTest, SettlesOnTheNearerBound) {
    const auto [start, settled] = GetParam();
    sg::Node* node = engine->activeScene().CreateRoot("Main Camera");
    auto* cam = node->AddComponent<sg::Camera>();
    cam->orthographicSize = start;
    auto* zoom = node->AddComponent<CameraZoom>();
    zoom->cam = cam;
    Frames(1);
    EXPECT_EQ(zoom->zoom, settled);
    // Halfway there after about one smoothing time, on the bound within a few.
    Frames(15);
    EXPECT_GE(std::abs(cam->orthographicSize - start), 0.3f * std::abs(settled - start));
    Frames(120);
    EXPECT_NEAR(cam->orthographicSize, settled, 1e-3);
    EXPECT_EQ(zoom->zoom, settled);
}

INSTANTIATE_TEST_SUITE_P(Bounds, CameraZoomTest,
                         ::testing::Values(std::pair{10.f, 8.f}, std::pair{1.f, 2.f},
                                           std::pair{5.f, 5.f}));

TEST(CameraSmoothDamp, NeverPassesTheTarget) {
    float velocity = 0;
    float size = 10;
    for (int i = 0; i < 200; ++i) {
        size = CameraZoom::SmoothDamp(size, 8, velocity, 0.25f, 1.f / 60);
        ASSERT_GE(size, 8);
    }
    EXPECT_NEAR(size, 8, 1e-4);
}

struct CameraMoveTest : frametest::FrameFixture {};

TEST_F(CameraMoveTest, WithoutTheSwipedBlockDoesNothing) {
    sg::Node* node = engine->activeScene().CreateRoot("Main Camera");
    auto* cam = node->AddComponent<sg::Camera>();
    auto* move = node->AddComponent<CameraLerpMoveZoom>();
    move->cam = cam;
    Frames(1);
    EXPECT_FALSE(move->target);
    move->MoveAndZoom();
    Frames(120);
    EXPECT_EQ(cam->orthographicSize, 5);
    EXPECT_EQ(node->position().x, 0);
}

}  // namespace
