// EnergyManager: the catch-up at start-up, regeneration in game time, spending, and infinite
// energy holding regeneration.
#include "game/lives/EnergyManager.h"

#include <optional>
#include <utility>
#include <vector>

#include "LivesFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

using namespace slidegate;
using slidegate::livestest::kNow;
using slidegate::livestest::LivesFixture;

namespace {

using Changes = std::vector<std::pair<int, bool>>;

struct EnergyManagerTest : LivesFixture {
    EnergyManager* energy = nullptr;
    Changes events;

    /// Starts a manager on a record with `points` of energy whose regeneration counts from
    /// `ago` seconds before now (none: a record that never counted).
    void Start(int points, std::optional<std::int64_t> ago, float interval = 600) {
        Record().Energy = points;
        // 0 stands for a record that never counted. Otherwise the count began that many seconds
        // before kNow, and a negative number puts its start in the future.
        Record().timeAdd = ago ? static_cast<std::int32_t>(kNow - *ago) : 0;
        auto node = sg::Node::Create("EnergyManager");
        energy = node->AddComponent<EnergyManager>();
        energy->interval = interval;
        // The node stays outside the scene until the record and the interval are set, because the
        // catch-up runs as it joins. The listener is added after that, so events holds only what
        // happens later than start-up.
        engine->activeScene().AddRoot(std::move(node));
        energy->OnEnergyChanged.Add(
            [this](int e, bool infinite) { events.emplace_back(e, infinite); });
    }
};

}  // namespace

TEST_F(EnergyManagerTest, ANewRecordStartsCountingFromNowIsSavedAndDoesNotRegenerate) {
    Start(30, std::nullopt);
    EXPECT_EQ(Record().timeAdd, kNow);
    EXPECT_EQ(Saved()["timeAdd"], kNow);
    EXPECT_EQ(energy->GetTimeLeft(), 600);
    EXPECT_FALSE(energy->IsTimerRunning());
    Seconds(2);
    EXPECT_EQ(energy->GetTimeLeft(), 600);
    EXPECT_EQ(Record().Energy, 30);
}

TEST_F(EnergyManagerTest, StartUpAddsThePointsEarnedWhileAwaySavedByTheFramesEnd) {
    // Points earned are whole intervals of 600 s, and the rest carries over: 1250 = 2 * 600 + 50
    // gives 2 points, 550 s left and a timeAdd of 50 s ago. 7200 s would earn 12, but from 29 only
    // 1 fits under the cap of 30; the surplus is dropped and the timer stays off. A start in the
    // future earns nothing and counts anew.
    struct Case {
        const char* what;
        int energy;
        std::int64_t ago;
        int energyAfter;
        float timeLeft;
        std::int64_t timeAdd;  // relative to now
        bool regenerating;
    } cases[] = {
        {"two points and 50 s into the next", 25, 1250, 27, 550, -50, true},
        {"more than enough to fill up", 29, 7200, 30, 600, 0, false},
        {"less than an interval", 25, 100, 25, 500, -100, true},
        {"whole intervals only", 0, 6000, 10, 600, 0, true},
        {"a clock set back: a fresh interval from now", 25, -100, 25, 600, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.energy, c.ago);
        EXPECT_EQ(Record().Energy, c.energyAfter);
        EXPECT_EQ(energy->GetTimeLeft(), c.timeLeft);
        EXPECT_EQ(Record().timeAdd, kNow + c.timeAdd);
        EXPECT_EQ(energy->IsTimerRunning(), c.regenerating);
        Frames(1);
        EXPECT_EQ(Saved()["Energy"], c.energyAfter);
        // The old manager has to be gone before the next pass adds its own.
        sg::Destroy(energy->node());
        Frames(1);
    }
}

TEST_F(EnergyManagerTest, RegenerationAddsAPointEachIntervalOfGameTimeAndSavesIt) {
    // Two points below the cap with a 10 s interval, so the second point also shows the timer
    // stopping at 30.
    Start(28, 0, 10);
    Seconds(9);
    EXPECT_EQ(Record().Energy, 28);
    EXPECT_EQ(energy->GetTimeLeft(), 1);
    Seconds(1);
    EXPECT_EQ(Record().Energy, 29);
    EXPECT_EQ(energy->GetTimeLeft(), 10);
    EXPECT_EQ(Saved()["Energy"], 29);
    // timeAdd moves on with each point; left behind, it would let the next start-up pay for the
    // same interval again.
    EXPECT_EQ(Saved()["timeAdd"], sg::Clock::UnixSeconds());
    Seconds(10);
    EXPECT_EQ(Record().Energy, 30);
    EXPECT_FALSE(energy->IsTimerRunning());
    EXPECT_EQ(events, (Changes{{29, false}, {30, false}}));
}

TEST_F(EnergyManagerTest, WithTheTimeScaleAtZeroTheTimerStandsStill) {
    Start(28, 0);
    sg::Time::SetTimeScale(0);
    Seconds(5);
    EXPECT_EQ(energy->GetTimeLeft(), 600);
    sg::Time::SetTimeScale(1);
    Seconds(2);
    // Only the 2 s at normal scale count: the 5 s spent at zero are not caught up.
    EXPECT_EQ(energy->GetTimeLeft(), 598);
}

TEST_F(EnergyManagerTest, SpendingFromFullStartsTheTimerAtAWholeInterval) {
    Start(30, std::nullopt);
    EXPECT_TRUE(energy->TryUseEnergy());
    EXPECT_EQ(Record().Energy, 29);
    EXPECT_EQ(Saved()["Energy"], 29);
    // The count starts at the moment of spending, so time passed while full earns nothing later.
    EXPECT_EQ(Record().timeAdd, kNow);
    EXPECT_EQ(events, (Changes{{29, false}}));
    EXPECT_TRUE(energy->IsTimerRunning());
    EXPECT_EQ(energy->GetTimeLeft(), 600);
    Seconds(1);
    EXPECT_EQ(energy->GetTimeLeft(), 599);
}

TEST_F(EnergyManagerTest, TheLastPointCanBeSpentOnceThenStartsAreRefused) {
    Start(1, 0);
    EXPECT_TRUE(energy->TryUseEnergy());
    EXPECT_TRUE(energy->IsOutOfEnergy());
    EXPECT_FALSE(energy->TryUseEnergy());
    EXPECT_EQ(Record().Energy, 0);
    // One event for two calls: a refused start leaves the record alone and raises none.
    EXPECT_EQ(events, (Changes{{0, false}}));
}

TEST_F(EnergyManagerTest, InfiniteEnergyMakesStartsFreeUntilItEnds) {
    Start(20, 0);
    energy->AddInfiniteEnergy(std::chrono::seconds{60});
    EXPECT_EQ(Saved()["infiniteEnergyEndTime"], kNow + 60);
    EXPECT_TRUE(energy->IsInfiniteEnergy());
    EXPECT_FLOAT_EQ(energy->GetInfiniteTimeLeft().count(), 60);
    EXPECT_TRUE(energy->TryUseEnergy());
    EXPECT_EQ(Record().Energy, 20);
    Seconds(61);
    EXPECT_FALSE(energy->IsInfiniteEnergy());
    EXPECT_FLOAT_EQ(energy->GetInfiniteTimeLeft().count(), 0);
}

TEST_F(EnergyManagerTest, InfiniteEnergyHoldsRegenerationAndItResumesWhereItStopped) {
    Start(28, 0);
    // A value other than the full interval, so that a timer which restarted at 600 instead of
    // resuming would show.
    energy->timeLeft = 123;
    energy->AddInfiniteEnergy(std::chrono::seconds{20});
    EXPECT_FALSE(energy->IsTimerRunning());
    EXPECT_EQ(energy->pausedTimeLeft, 123);
    EXPECT_EQ(events.front(), std::make_pair(28, true));

    Seconds(10);
    EXPECT_EQ(energy->GetTimeLeft(), 123);
    // The manager notices the end in one of its own frames, so the test stops at that frame.
    // Running on for a fixed time could already have taken a second from the 123.
    FramesUntil([&] { return !energy->wasInfinite; });
    EXPECT_EQ(energy->GetTimeLeft(), 123);
    // -1 marks that no time is being held.
    EXPECT_EQ(energy->pausedTimeLeft, -1);
    EXPECT_TRUE(energy->IsTimerRunning());
    EXPECT_EQ(events.back(), std::make_pair(28, false));
    Seconds(1);
    EXPECT_EQ(energy->GetTimeLeft(), 122);
}

TEST_F(EnergyManagerTest, TheSpaceKeyGivesTwentySecondsOnlyWithDeveloperShortcuts) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        Game::DevShortcuts = dev;
        Start(30, std::nullopt);
        ReleaseKey(sg::KeyCode::Space);
        EXPECT_EQ(energy->IsInfiniteEnergy(), dev);
        EXPECT_EQ(Record().infiniteEnergyEndTime, dev ? kNow + 20 : 0);
        sg::Destroy(energy->node());
        Frames(1);
    }
    // The switch is shared by the whole process, so it is put back for the tests that follow.
    Game::DevShortcuts = false;
}
