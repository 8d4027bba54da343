// The orthographic camera: finding the main one and converting screen and world points.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"

using namespace sg;

namespace {

// Checks which camera Camera::main() picks and how points map between pixels and world units. Each
// test has a fresh engine on a virtual clock, and AddCamera puts a camera on a new root node of
// the given scene, tagged so that it qualifies as the main one unless told otherwise. The
// conversion tests compare points through ExpectNear, since the results are floats.
struct CameraTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    Camera* AddCamera(Scene& scene, const char* tag = "MainCamera") {
        Node* node = scene.CreateRoot("Camera");
        node->tag = tag;
        return node->AddComponent<Camera>();
    }
};

// The tolerance applies to each axis separately, in the unit of the points compared: pixels or
// world units.
void ExpectNear(Vec2 expected, Vec2 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

}  // namespace

TEST_F(CameraTest, MainIsTheFirstActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto detached = Node::Create("template");  // kept apart to copy: in no scene
    detached->tag = "MainCamera";
    detached->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    AddCamera(engine.activeScene(), "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* off = AddCamera(engine.activeScene());
    off->node()->SetActive(false);
    Camera* disabled = AddCamera(engine.activeScene());
    disabled->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* kept = AddCamera(engine.persistentScene());
    EXPECT_EQ(Camera::main(), kept);
    Camera* active = AddCamera(engine.activeScene());
    EXPECT_EQ(Camera::main(), active);  // the active scene is searched first
    active->node()->tag = "Untagged";
    // Changing the tag alone is enough to drop the camera from the answer, which falls back to the
    // persistent scene.
    EXPECT_EQ(Camera::main(), kept);
}

TEST_F(CameraTest, ScreenCentreShowsTheCameraPositionAndEdgesShowTheSize) {
    Camera* camera = AddCamera(engine.activeScene());
    camera->node()->SetPosition({3, -2, -10});
    camera->orthographicSize = 4;
    // orthographicSize is half the height shown: 2000 pixels cover 8 units, or 250 pixels a unit,
    // so the 1000 pixels across cover 4.
    Screen::SetResolution(1000, 2000, false, 60);
    ExpectNear({3, -2}, camera->ScreenToWorldPoint({500, 1000}));
    ExpectNear({3 - 2, -2 - 4}, camera->ScreenToWorldPoint({0, 0}));  // bottom-left
    ExpectNear({3 + 2, -2 + 4}, camera->ScreenToWorldPoint({1000, 2000}));
    ExpectNear({500, 1000}, camera->WorldToScreenPoint({3, -2}));
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* camera = AddCamera(engine.activeScene());
    camera->node()->SetPosition({-1.5f, 7, 0});
    camera->orthographicSize = 6.5f;
    // The last point lies off the screen: the conversion must not clamp to its edges.
    for (Vec2 pixels : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{12.5f, 1800}, Vec2{-40, 2500}}) {
        ExpectNear(pixels, camera->WorldToScreenPoint(camera->ScreenToWorldPoint(pixels)));
    }
    for (Vec2 world : {Vec2{0, 0}, Vec2{-1.5f, 7}, Vec2{100, -3}}) {
        ExpectNear(world, camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)));
    }
}
