// HeartManager: the level's heart counts in the progress record and the event after each change.
#include "game/lives/HeartManager.h"

#include <utility>
#include <vector>

#include "LivesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

using namespace slidegate;
using slidegate::livestest::LivesFixture;

namespace {

using Counts = std::vector<std::pair<int, int>>;

struct HeartManagerTest : LivesFixture {
    HeartManager* hearts = nullptr;
    Counts events;

    void SetUp() override {
        LivesFixture::SetUp();
        hearts = engine->activeScene().CreateRoot("HeartManager")->AddComponent<HeartManager>();
        // Each event is kept as the pair of hearts left and open slots, which is how the expected
        // counts below read.
        hearts->OnHeartChanged.Add(
            [this](int current, int max) { events.emplace_back(current, max); });
    }
};

}  // namespace

TEST_F(HeartManagerTest, ThreeLossesRaiseThreeEventsAndAFourthChangesNothing) {
    for (int i = 0; i < 4; ++i)
        hearts->DecreaseHeart();
    // The fourth call finds 0 hearts: it neither goes to -1 nor raises an event, so listeners hear
    // of real losses only.
    EXPECT_EQ(events, (Counts{{2, 3}, {1, 3}, {0, 3}}));
    EXPECT_EQ(Record().currentHearts, 0);
}

TEST_F(HeartManagerTest, ARefillUsesOneBoosterNeverBelowZeroAndFillsTheOpenSlots) {
    struct Case {
        int addHeart, addHeartAfter;
    } cases[] = {{2, 1}, {1, 0}, {0, 0}};
    // Having no booster does not stop the refill: from 0 it still gives 3 hearts, and the count
    // stays at 0. A caller that wants the refill paid for must check addHeart itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addHeart);
        Record().addHeart = c.addHeart;
        Record().currentHearts = 1;
        events.clear();
        hearts->ResetCurrentHearts();
        EXPECT_EQ(Record().addHeart, c.addHeartAfter);
        EXPECT_EQ(Record().currentHearts, 3);
        EXPECT_EQ(events, (Counts{{3, 3}}));
    }
}

TEST_F(HeartManagerTest, UnlockingOpensEmptySlotsUntilTheLimitThenRefusesWithItsMessage) {
    EXPECT_TRUE(hearts->UnlockOneHeart());
    EXPECT_TRUE(hearts->UnlockOneHeart());
    // A new slot opens empty: hearts stay at 3 while the maximum goes to 4, then 5. Each unlock
    // uses up one of the 2 allowed.
    EXPECT_EQ(events, (Counts{{3, 4}, {3, 5}}));
    EXPECT_TRUE(hearts->IsOutOfUnlockableHearts());

    sg::LogCapture log;
    EXPECT_FALSE(hearts->UnlockOneHeart());
    EXPECT_EQ(
        log.Count("Đã đạt số tim tối đa trong level hoặc hết lượt mở khóa!", sg::LogLevel::Info),
        1);
    // The refusal raises no event, so the two from the unlocks are still all there are.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Record().currentMaxHearts, 5);
    EXPECT_EQ(Record().currentUnlockHeart, 0);
}

TEST_F(HeartManagerTest, ResetHeartsStateReturnsToTheBaseCounts) {
    hearts->UnlockOneHeart();
    hearts->DecreaseHeart();
    hearts->ResetHeartsState();
    EXPECT_EQ(Record().currentHearts, 3);
    EXPECT_EQ(Record().currentMaxHearts, 3);
    // The unlock used above is given back too, so both slots can be opened again.
    EXPECT_EQ(Record().currentUnlockHeart, 2);
    EXPECT_EQ(events.back(), std::make_pair(3, 3));
}

TEST_F(HeartManagerTest, TheOutOfHeartsTestsByHeartsLeft) {
    // The three tests are thresholds: IsOutOfHearts holds from 1 heart down, IsOutOfZeroHearts at
    // 0, and IsWarningOutOfHearts from 2 down. Mind that IsOutOfHearts is already true with one
    // heart left.
    struct Case {
        int hearts;
        bool outOfHearts, outOfZero, warning;
    } cases[] = {{3, false, false, false},
                 {2, false, false, true},
                 {1, true, false, true},
                 {0, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hearts);
        Record().currentHearts = c.hearts;
        EXPECT_EQ(hearts->IsOutOfHearts(), c.outOfHearts);
        EXPECT_EQ(hearts->IsOutOfZeroHearts(), c.outOfZero);
        EXPECT_EQ(hearts->IsWarningOutOfHearts(), c.warning);
    }
}

TEST_F(HeartManagerTest, ReleasingTheBackKeyRefillsToTheBaseCount) {
    hearts->DecreaseHeart();
    hearts->DecreaseHeart();
    ReleaseKey(sg::KeyCode::Escape);
    EXPECT_EQ(Record().currentHearts, 3);
    EXPECT_EQ(events.back(), std::make_pair(3, 3));
}

TEST_F(HeartManagerTest, CountsChangeWithoutListenersAndNothingIsSaved) {
    hearts->OnHeartChanged.Clear();
    hearts->DecreaseHeart();
    EXPECT_EQ(Record().currentHearts, 2);
    // The record in memory says 2 while the store still has 3. The manager does not save a lost
    // heart itself, and no frame has run since whose end could have saved it.
    EXPECT_EQ(Saved()["currentHearts"], 3);
}

TEST_F(HeartManagerTest, ASecondManagerDestroysItsOwnNode) {
    sg::Ref<sg::Node> second = engine->activeScene().CreateRoot("second");
    second->AddComponent<HeartManager>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(HeartManager::Instance, hearts);
}
