// Timed routines: waits in game and real time, the next frame, and stopping with the owner.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace sg;

namespace {

// Counts in steps how far its coroutines have come, while the tests advance the engine in frames
// of 1/60 s. StartRoutine runs a body up to its first wait, and later frames resume it once that
// wait is over.
class Waiter : public Component {
  public:
    int steps = 0;
    Routine GameSeconds(double s) {
        ++steps;
        co_await WaitSeconds{s};
        ++steps;
    }
    Routine RealSeconds(double s) {
        co_await WaitRealSeconds{s};
        ++steps;
    }
    // Has no end of its own, so it runs until it is stopped by handle or through its owner.
    Routine EveryFrame() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    Waiter* waiter = engine.activeScene().CreateRoot("w")->AddComponent<Waiter>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    waiter->StartRoutine(waiter->GameSeconds(0.5));
    EXPECT_EQ(waiter->steps, 1);
}

TEST_F(RoutineTest, GameSecondsEndOnTheFrameTheTimeIsReached) {
    waiter->StartRoutine(waiter->GameSeconds(0.5));
    // 0.5 s is 30 frames, so after 29 the wait still holds.
    Frames(29);
    EXPECT_EQ(waiter->steps, 1);
    Frames(1);
    EXPECT_EQ(waiter->steps, 2);
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroButRealSecondsGoOn) {
    waiter->StartRoutine(waiter->GameSeconds(0.5));
    waiter->StartRoutine(waiter->RealSeconds(0.5));
    Time::SetTimeScale(0);
    Frames(120);
    // One step from starting GameSeconds and one from RealSeconds ending; 120 frames are 2 real
    // seconds.
    EXPECT_EQ(waiter->steps, 2);  // the real wait ended, the game wait did not
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(waiter->steps, 3);
}

TEST_F(RoutineTest, StoppedWithItsOwnerAndByHandle) {
    RoutineHandle h = waiter->StartRoutine(waiter->EveryFrame());
    Frames(2);
    // One step at the start and one in each of the two frames.
    EXPECT_EQ(waiter->steps, 3);
    EXPECT_TRUE(waiter->IsRunning(h));
    waiter->StopRoutine(h);
    EXPECT_FALSE(waiter->IsRunning(h));
    Frames(2);
    EXPECT_EQ(waiter->steps, 3);
    waiter->StartRoutine(waiter->EveryFrame());
    waiter->node()->SetActive(false);
    Frames(2);
    // The second routine adds its starting step, then ends with its node before a frame runs.
    EXPECT_EQ(waiter->steps, 4);
}

TEST_F(RoutineTest, RefusedOnAnInactiveNode) {
    waiter->node()->SetActive(false);
    // The handle tests false and the body does not even reach its first step.
    EXPECT_FALSE(waiter->StartRoutine(waiter->GameSeconds(1)));
    EXPECT_EQ(waiter->steps, 0);
}
