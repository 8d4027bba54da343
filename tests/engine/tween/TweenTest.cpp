// Tween timing and control: start frame, exact end, delay, loops, pause, kill, time scale,
// and callbacks that change the tween list while it is being walked.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace sg;

namespace {

using TweenTest = TweenFixture;

// Starts a tween from its Update in the first frame, as game code does.
class Starter : public Component {
  public:
    // -1 means "not yet". Update also uses createdIn as its guard, so later frames don't start a
    // second tween.
    std::int64_t createdIn = -1, completedIn = -1;
    void Update() override {
        if (createdIn >= 0) return;
        createdIn = Time::frameCount();
        Tweens::Move(node(), {1, 0, 0}, 0.1).OnComplete([this] {
            completedIn = Time::frameCount();
        });
    }
};

}  // namespace

// At 60 frames per second 0.1 s is six frames: after five the tween stands at 0.083 s and is still
// active, and the sixth ends it.
TEST_F(TweenTest, MoveEndsExactlyOnTargetAfterItsDurationAndCompletesOnce) {
    // Floats can't hold these components exactly, so the exact comparisons below would show a
    // rounding slip in the final position.
    const Vec3 target{0.7f, -2.3f, 0.1f};
    int updates = 0, completes = 0;
    Vec3 seenAtComplete;
    Tween tween = Tweens::Move(node, target, 0.1)
                      .SetEase(Ease::OutQuad)
                      .OnUpdate([&] { ++updates; })
                      .OnComplete([&] {
                          ++completes;
                          seenAtComplete = node->position();
                      });
    Frames(5);
    EXPECT_NE(node->position(), target);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_EQ(node->position(), target);
    EXPECT_EQ(seenAtComplete, target);  // the end value is set before OnComplete
    EXPECT_EQ(updates, 6);              // OnUpdate ran on the last advance too
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::Count(), 0);
    // Further frames must neither advance the finished tween nor repeat its callback.
    Frames(10);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ATweenCreatedInAFrameStartsInTheNextAndEndsSixFramesLater) {
    auto* starter = node->AddComponent<Starter>();
    Frames(10);
    // Rules out the -1 that would mean Update never ran.
    ASSERT_GE(starter->createdIn, 1);
    // Had the tween already advanced in the frame that created it, the difference would be 5.
    EXPECT_EQ(starter->completedIn, starter->createdIn + 6);
}

TEST_F(TweenTest, TheStartValueIsReadOnTheFirstAdvance) {
    Tweens::Move(node, {10, 0, 0}, 1.0);
    node->SetPosition({4, 0, 0});  // moved after the tween was made, before it first advanced
    Frames(30);
    // Half way from 4 to 10 is 7; a start value read at creation would give 5.
    EXPECT_NEAR(node->position().x, 7, 1e-4);
}

// Twelve frames in all: six of delay, then six of movement. Moving the node during the delay shows
// when the start value is read.
TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartValueIsReadAfterTheDelay) {
    bool completed = false;
    Tweens::Move(node, {1, 0, 0}, 0.1).SetDelay(0.1).OnComplete([&] { completed = true; });
    Frames(3);
    EXPECT_EQ(node->position(), (Vec3{0, 0, 0}));
    node->SetPosition({-1, 0, 0});
    Frames(3);  // the delay is over
    // The sixth frame uses up the delay exactly and leaves no time for movement, so the node is
    // still where it was put.
    EXPECT_EQ(node->position(), (Vec3{-1, 0, 0}));
    Frames(3);
    EXPECT_NEAR(node->position().x, 0, 1e-4);  // half way from -1 to 1
    // Frame 11, one short of the end.
    Frames(2);
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(node->position(), (Vec3{1, 0, 0}));
}

namespace {

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float atFrame8;  // a third into the second play
    // Compared exactly. A yoyo with an even number of plays ends on the start value, one with an
    // odd number on the end value.
    float end;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

// TweenFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TweenLoopTest : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

}  // namespace

TEST_P(TweenLoopTest, PlaysEachLoopAndEndsWhereTheLastOneEnds) {
    const LoopCase& c = GetParam();
    float value = -1;
    int completes = 0;
    Tweens::Value(0, 1, 0.1, [&](float v) { value = v; }).SetLoops(c.loops, c.type).OnComplete([&] {
        ++completes;
    });
    // Six frames finish the first play and two more reach 2/6 of the second: 1/3 going forwards,
    // or 1 - 1/3 = 2/3 on a yoyo's way back.
    Frames(8);
    EXPECT_NEAR(value, c.atFrame8, 1e-5);
    // Stops one frame before the end, counting the 8 frames already run: with 2 loops 8 + 3 = 11
    // of 12, with 3 loops 8 + 9 = 17 of 18.
    Frames(6 * c.loops - 9);
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(value, c.end);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart2", 2, LoopType::Restart, 1 / 3.f, 1},
                                           LoopCase{"Yoyo2", 2, LoopType::Yoyo, 2 / 3.f, 0},
                                           LoopCase{"Yoyo3", 3, LoopType::Yoyo, 2 / 3.f, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// A loop count of -1 never runs out, so only a kill ends this tween.
TEST_F(TweenTest, EndlessLoopsGoOnUntilKilled) {
    float value = -1;
    Tween tween =
        Tweens::Value(0, 1, 0.1, [&](float v) { value = v; }).SetLoops(-1, LoopType::Yoyo);
    Frames(6 * 50);  // an even number of plays: back at the start
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value, 0, 1e-4);
    // There is no last play whose end could be taken, yet completing gives the end value 1, even
    // though the tween has just come back to 0.
    tween.Kill(true);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(tween.IsActive());
}

// Only unpaused frames count towards the six: 2 before the pause, then 3 and 1 after it. The 20
// frames in between add nothing.
TEST_F(TweenTest, PauseHoldsTheTweenAndPlayGoesOn) {
    float value = -1;
    Tween tween = Tweens::Value(0, 1, 0.1, [&](float v) { value = v; });
    Frames(2);
    tween.Pause();
    // A paused tween is still active; IsPlaying is what tells the two states apart.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    const float held = value;
    Frames(20);
    EXPECT_EQ(value, held);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    Frames(3);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallbacksAndLeavesAnInertHandle) {
    int callbacks = 0;
    Tween tween = Tweens::Move(node, {1, 0, 0}, 0.1).OnComplete([&] { ++callbacks; });
    Frames(3);
    const Vec3 stoppedAt = node->position();
    tween.Kill();
    tween.OnUpdate([&] { ++callbacks; }).SetDelay(1).Play();  // inert: nothing happens
    // Completing through a dead handle must not move the node to the target or run OnComplete.
    tween.Kill(true);
    Frames(10);
    EXPECT_EQ(node->position(), stoppedAt);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween.IsActive());
    // A default-constructed handle, which never had a tween, is inactive as well.
    EXPECT_FALSE(Tween{}.IsActive());
}

TEST_F(TweenTest, KillCompleteJumpsToTheEndAndCompletesOnce) {
    int updates = 0, completes = 0;
    Tween tween =
        Tweens::Move(node, {1, 2, 3}, 5.0).SetDelay(1).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++completes;
        });
    // Completing skips both the delay and the five seconds, but still reports one update before
    // the completion.
    tween.Kill(true);  // before it ever advanced
    EXPECT_EQ(node->position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 1);
    Frames(10);
    EXPECT_EQ(completes, 1);
}

// Four plays run 3 to 5, back, 3 to 5 and back, so the final value is 3 although the kill comes
// half way through the first play.
TEST_F(TweenTest, KillCompleteOfAnEvenYoyoEndsOnTheStartValue) {
    float value = -1;
    Tween tween = Tweens::Value(3, 5, 0.1, [&](float v) { value = v; }).SetLoops(4, LoopType::Yoyo);
    Frames(3);
    tween.Kill(true);
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, KillByNodeEndsOnlyThatNodesTweens) {
    Node* other = engine.activeScene().CreateRoot("other");
    int completes = 0;
    Tweens::Move(node, {1, 0, 0}, 1).OnComplete([&] { ++completes; });
    Tweens::Scale(node, {2, 2, 2}, 1).OnComplete([&] { ++completes; });
    // The only tween on another node; it must be the one left in the count.
    Tween kept = Tweens::Move(other, {1, 0, 0}, 1);
    Tweens::Kill(node, true);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(node->position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(node->localScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::Count(), 1);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroUnlessTheyIgnoreIt) {
    // -1 lies outside the tweened range, so finding it later proves that the setter was never
    // called, not even with the start value 0.
    float game = -1, real = -1;
    Tweens::Value(0, 1, 0.1, [&](float v) { game = v; });
    Tweens::Value(0, 1, 0.1, [&](float v) { real = v; }).SetIgnoreTimeScale(true);
    Time::SetTimeScale(0);
    Frames(6);
    EXPECT_EQ(game, -1);  // never advanced
    EXPECT_EQ(real, 1);
    // The tween on real time has finished and left the list; the one on game time is still
    // waiting.
    EXPECT_EQ(Tweens::Count(), 1);
    Time::SetTimeScale(1);
    // The full six frames are needed from here, as the frames at scale zero gave the tween no
    // progress.
    Frames(6);
    EXPECT_EQ(game, 1);
}

TEST_F(TweenTest, TimeScaleSpeedsGameTimeTweens) {
    bool completed = false;
    Tweens::Value(0, 1, 0.1, [](float) {}).OnComplete([&] { completed = true; });
    // Each frame now counts as 2/60 s, so two frames give 0.067 s and the third reaches 0.1 s.
    Time::SetTimeScale(2);
    Frames(2);
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, OnCompleteMayStartTheNextTweenWhichBeginsNextFrame) {
    std::vector<std::int64_t> completedIn;
    Tweens::Move(node, {1, 0, 0}, 0.1).OnComplete([&] {
        completedIn.push_back(Time::frameCount());
        Tweens::Move(node, {1, 1, 0}, 0.1).OnComplete([&] {
            completedIn.push_back(Time::frameCount());
        });
    });
    // The first tween ends in frame 6 and the second advances from frame 7 to frame 12. If the new
    // tween were advanced in the frame that created it, it would end in frame 11.
    Frames(12);
    EXPECT_EQ(completedIn, (std::vector<std::int64_t>{6, 12}));
    EXPECT_EQ(node->position(), (Vec3{1, 1, 0}));
}

// The killing tween is created between two others, so the walk over the list has to survive losing
// entries on both sides of the current one.
TEST_F(TweenTest, OnUpdateMayKillEveryTweenOfItsNodeItselfIncluded) {
    int completes = 0, updates = 0;
    Tweens::Scale(node, {2, 2, 2}, 1).OnComplete([&] { ++completes; });
    Tweens::Move(node, {1, 0, 0}, 1).OnUpdate([&] {
        ++updates;
        Tweens::Kill(node);
    });
    Tweens::LocalMove(node, {0, 1, 0}, 1).OnComplete([&] { ++completes; });
    Frames(3);
    // The first OnUpdate already ends all three, so the other two frames find nothing to run.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, CallbacksThatKillThemselvesRunNoFurther) {
    int completes = 0;
    Tween self;
    // The callbacks hold self by reference. It is assigned before the first frame, so they find
    // the finished handle when they run.
    self = Tweens::Value(0, 1, 0.1, [](float) {})
               .OnUpdate([&] { self.Kill(true); })  // ignored when called again while finishing
               .OnComplete([&] {
                   ++completes;
                   self.Kill(true);
                   Tweens::Kill(nullptr);
               });
    // One frame of six is enough: OnUpdate completes the tween early, and the kill inside
    // OnComplete must not complete it again.
    Frames(1);
    EXPECT_EQ(completes, 1);
    Tween quiet;
    quiet = Tweens::Value(0, 1, 0.1, [](float) {}).OnComplete([&] { ++completes; });
    // A plain kill from OnUpdate ends the tween without completing it, so the count stays at 1
    // however many frames follow.
    quiet.OnUpdate([&] { quiet.Kill(); });
    Frames(10);
    EXPECT_EQ(completes, 1);
}
