// The hand-off of SDK results to the main thread, once per frame.
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "sdk/MainThread.h"

using sdk::MainThread;

namespace {
// Posts actions and background work to MainThread and checks at which frame, in what order and on
// which thread they run. A test queues work, steps frames through the fixture and looks at ran, or
// at the thread ids recorded by AskForWork. The engine's clock decides where background work runs:
// in place for a virtual clock, on another thread for a real one.
struct MainThreadTest : sdktest::SdkFixture {
    std::vector<int> ran;
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id worker, delivered;  // where the work ran, and where its result was handed

    void AskForWork() {
        MainThread::EnsurePumped();
        // The outer function is the work itself; the function it returns is the result, which
        // MainThread runs later at a frame.
        MainThread::RunInBackground([this] {
            worker = std::this_thread::get_id();
            return std::function<void()>([this] { delivered = std::this_thread::get_id(); });
        });
    }
};
}  // namespace

TEST_F(MainThreadTest, PostedActionsRunAtTheFramesHandOffInTheOrderPosted) {
    MainThread::EnsurePumped();
    MainThread::Post([this] { ran.push_back(1); });
    MainThread::Post([this] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadTest, AnActionPostedByAnActionWaitsForTheNextFrame) {
    MainThread::EnsurePumped();
    MainThread::Post([this] {
        ran.push_back(1);
        // Queued while the hand-off is running; it must not join the current round, so an action
        // that posts itself again cannot hold up a frame.
        MainThread::Post([this] { ran.push_back(2); });
    });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadTest, PostAfterFramesRunsAtThatManyHandOffs) {
    MainThread::EnsurePumped();
    MainThread::PostAfterFrames(3, [this] { ran.push_back(3); });
    Frames(2);
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{3}));
}

TEST_F(MainThreadTest, BackgroundWorkOfAVirtualClockIsDoneAtOnceAndHandedOffAtTheFrame) {
    AskForWork();
    EXPECT_EQ(worker, main);  // the frame would wait for it: no thread is started
    // A default thread id stands for no thread, so the result has not been handed over yet.
    EXPECT_EQ(delivered, std::thread::id());
    Frames(1);
    EXPECT_EQ(delivered, main);
}

TEST_F(MainThreadTest, BackgroundWorkOfARealClockRunsOnAnotherThread) {
    engine.reset();
    engine.emplace(sg::WallClock::Real());
    AskForWork();
    // Real work needs real time, so each round sleeps 10 ms before its frame, for at most 500
    // rounds or about 5 s. The loop ends as soon as a frame has delivered the result.
    for (int i = 0; i < 500 && delivered == std::thread::id(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Frames(1);
    }
    EXPECT_NE(worker, main);
    EXPECT_EQ(delivered, main);
}

TEST_F(MainThreadTest, ResetForgetsWhatIsQueued) {
    MainThread::EnsurePumped();
    MainThread::Post([this] { ran.push_back(1); });
    MainThread::PostAfterFrames(2, [this] { ran.push_back(2); });
    MainThread::Reset();
    // Three frames are enough for both entries to have run, had Reset kept them: one was due at
    // the first, the other at the second.
    Frames(3);
    EXPECT_TRUE(ran.empty());
}
