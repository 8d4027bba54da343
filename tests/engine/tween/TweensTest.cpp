// What each kind of tween drives, and tweens dying silently with their target.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace sg;

namespace {

using TweensTest = TweenFixture;

}  // namespace

TEST_F(TweensTest, EachKindEndsExactlyOnItsTarget) {
    // The parent's offset and scale make local and world values differ, so a tween that wrote the
    // wrong one would miss its target.
    Node* parent = engine.activeScene().CreateRoot("parent");
    parent->SetLocalPosition({3, 1, 0});
    parent->SetLocalScale({2, 2, 1});
    Node* child = parent->CreateChild("child");
    auto* rect = node->AddComponent<RectTransform>();
    auto* camera = node->AddComponent<Camera>();
    float value = 0;

    // OutBack goes past the target on its way, yet the last frame must still land on it exactly.
    Tweens::LocalMove(child, {0.3f, -0.7f, 0.1f}, 0.1).SetEase(Ease::OutBack);
    Tweens::Scale(child, {1.7f, 0.3f, 1}, 0.1).SetEase(Ease::InOutSine);
    Tweens::AnchorPos(rect, {-12.3f, 45.6f}, 0.1).SetEase(Ease::OutCubic);
    Tweens::OrthoSize(camera, 7.3f, 0.1).SetEase(Ease::InQuad);
    Tweens::Value(0.2f, 0.9f, 0.1, [&](float v) { value = v; });
    // Six frames of 1/60 s make up the 0.1 s that all five tweens last.
    Frames(6);

    EXPECT_EQ(child->localPosition(), (Vec3{0.3f, -0.7f, 0.1f}));
    EXPECT_EQ(child->localScale(), (Vec3{1.7f, 0.3f, 1}));
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{-12.3f, 45.6f}));
    EXPECT_EQ(camera->orthographicSize, 7.3f);
    EXPECT_EQ(value, 0.9f);
    EXPECT_EQ(Tweens::Count(), 0);
}

// The tween sets a world position, which the node stores relative to its parent. The conversion
// may round, hence the tolerances here instead of exact equality.
TEST_F(TweensTest, MoveDrivesTheWorldPositionUnderAParent) {
    Node* parent = engine.activeScene().CreateRoot("parent");
    parent->SetLocalPosition({3, 1, 0});
    parent->SetLocalScale({2, 2, 1});
    Node* child = parent->CreateChild("child");
    Tweens::Move(child, {-1, 5, 0}, 0.1);
    Frames(6);
    EXPECT_NEAR(child->position().x, -1, 1e-5);
    EXPECT_NEAR(child->position().y, 5, 1e-5);
    EXPECT_NEAR(child->localPosition().x, -2, 1e-5);  // (-1 - 3) / 2
}

// The setters and getters of such a handle can be used without a check, and no entry is added to
// the list.
TEST_F(TweensTest, ANullTargetGivesAnInertHandle) {
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 0, 0}, 1).IsActive());
    EXPECT_FALSE(Tweens::AnchorPos(nullptr, {1, 0}, 1).IsActive());
    EXPECT_FALSE(Tweens::OrthoSize(nullptr, 1, 1).IsActive());
    // For a value tween the setter is the target, so a null function counts as nothing to drive.
    EXPECT_FALSE(Tweens::Value(0, 1, 1, nullptr).IsActive());
    EXPECT_EQ(Tweens::Count(), 0);
}

// Without the optional owner argument no node or component ends the tween, so it runs its full
// time after the fixture's node is gone.
TEST_F(TweensTest, AValueWithoutOwnerOutlivesEveryNode) {
    float value = 0;
    Tweens::Value(0, 1, 0.1, [&](float v) { value = v; });
    Destroy(node);
    Frames(6);
    EXPECT_EQ(value, 1);
}

namespace {

// Each starts a tween on something of `node` and returns what ends that something.
using Destroyer = std::function<void()>;

Destroyer MoveTheNode(Node* node, Tween& out) {
    out = Tweens::Move(node, {1, 0, 0}, 0.5);
    return [node] { Destroy(node); };
}
// Destroys the parent rather than the tweened child, so the tween must also end when its target
// goes down with an ancestor.
Destroyer ScaleAChild(Node* node, Tween& out) {
    out = Tweens::Scale(node->CreateChild("child"), {2, 2, 2}, 0.5);
    return [node] { Destroy(node); };
}
// Only the component is destroyed and the node lives on: the tween is tied to the rect itself.
Destroyer MoveARect(Node* node, Tween& out) {
    auto* rect = node->AddComponent<RectTransform>();
    out = Tweens::AnchorPos(rect, {5, 5}, 0.5);
    return [rect] { Destroy(rect); };
}
// The tween targets the camera, but it is the camera's node that is destroyed.
Destroyer SizeACamera(Node* node, Tween& out) {
    out = Tweens::OrthoSize(node->AddComponent<Camera>(), 9, 0.5);
    return [node] { Destroy(node); };
}
// The setter touches no engine object; the owner passed last is the only tie between this tween
// and the camera.
Destroyer OwnAValue(Node* node, Tween& out) {
    auto* owner = node->AddComponent<Camera>();
    out = Tweens::Value(
        0, 1, 0.5, [](float) {}, owner);
    return [owner] { Destroy(owner); };
}

struct DeathCase {
    const char* name;
    // Receives the fixture's node, stores the running tween in out and returns the function that
    // destroys the target, so the test can let some frames pass first.
    Destroyer (*start)(Node* node, Tween& out);
};

void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenDeathTest : public TweenFixture, public ::testing::WithParamInterface<DeathCase> {};

}  // namespace

// Each tween lasts 0.5 s, or 30 frames, so after three frames it is well under way when its target
// goes.
TEST_P(TweenDeathTest, IsKilledSilentlyWhenItsTargetIsDestroyed) {
    Tween tween;
    const auto destroy = GetParam().start(node, tween);
    int callbacks = 0;
    tween.OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    Frames(3);
    destroy();
    Frames(1);  // destruction happens at the end of this frame
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::Count(), 0);
    // OnUpdate has counted the frames before the destruction, so the count restarts here. The 60
    // frames below outlast the rest of the tween, and a late completion would show.
    callbacks = 0;
    Frames(60);
    EXPECT_EQ(callbacks, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, TweenDeathTest,
                         ::testing::Values(DeathCase{"Node", MoveTheNode},
                                           DeathCase{"ParentOfTheNode", ScaleAChild},
                                           DeathCase{"Rect", MoveARect},
                                           DeathCase{"Camera", SizeACamera},
                                           DeathCase{"Owner", OwnAValue}),
                         [](const auto& param) { return std::string(param.param.name); });

// The tween's owner is a camera, not the node, yet killing by node must find it through the
// component.
TEST_F(TweensTest, KillByNodeReachesValuesOwnedByItsComponents) {
    auto* owner = node->AddComponent<Camera>();
    bool completed = false;
    Tweens::Value(
        0, 1, 1, [](float) {}, owner)
        .OnComplete([&] { completed = true; });
    Tweens::Kill(node, true);
    EXPECT_TRUE(completed);
}
