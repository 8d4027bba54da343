// The in-game HUD on the gameplay scene: the countdown's heart penalty and its catching-up bar,
// the boosters at zero stock, the heart row's slots and the energy label's texts.
#include <chrono>

#include "engine/core/Node.h"
#include "game/board/TimeCountDownUI.h"
#include "game/lives/EnergyManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/LayoutHearts.h"
#include "game/ui/UIInGame.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;
using slidegate::scenetest::GameSceneFixture;

namespace {

// Loads the level named ninety and checks what the HUD's widgets show after the record, the timer
// or the energy fields are set by hand. The changes take effect through a direct call or by
// stepping frames, 60 to the second. Tests that run through a table load the scene once per row
// and tear it down themselves. The time formatting is tested through static functions without a
// level.
struct HudTest : GameSceneFixture {
    UIInGame* Hud() { return GameUI::Instance()->Get<UIInGame>(); }
    TimeCountDownUI* Timer() { return Hud()->timeCountDownUI.get(); }
};

// The penalty counts down from three hearts: two left means one lost, so 90 - 10 = 80, and one
// left gives 90 - 20 = 70. A count of zero gets the full 90 again.
TEST_F(HudTest, TheLimitShrinksByTenSecondsForEachHeartLostUpToTwo) {
    const struct {
        int hearts;
        float total;
        const char* text;
    } cases[] = {{3, 90, "01:30"}, {2, 80, "01:20"}, {1, 70, "01:10"}, {0, 90, "01:30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hearts);
        // Hearts already at zero are refilled as the level starts, so the record keeps the
        // count only for the countdown to read.
        Play("ninety", [&](UserData& user) { user.currentHearts = c.hearts; });
        Record().currentHearts = c.hearts;
        // Run again because the countdown had already started with the level, before the count was
        // written back.
        Timer()->Start();
        EXPECT_FLOAT_EQ(Timer()->totalTime, c.total);
        EXPECT_FLOAT_EQ(Timer()->currentTime, c.total);
        EXPECT_EQ(Timer()->timerText->text, c.text);
        // Ends this row's scene before the next Play; the framework still calls TearDown once more
        // after the last row.
        TearDown();
    }
}

TEST_F(HudTest, SecondsAddedAtZeroResumeTheLevelWithTheBarRisingAtHalfTheTotalPerSecond) {
    Play("ninety");
    Frames(1);
    // Near the end: the bar comes down to the time at half the total per second.
    Timer()->currentTime = 2.1f;
    FramesUntil([&] { return State() == GameStates::Pause; });
    ASSERT_EQ(State(), GameStates::Pause);
    // Compared exactly: the countdown stops on zero itself and keeps no negative remainder, so the
    // 15 seconds are added whole.
    EXPECT_EQ(Timer()->currentTime, 0);
    Timer()->AddTime(15);
    Manager()->ChangeStateRun();
    float before = Timer()->SliderValue();
    EXPECT_LT(before, 1.f);
    // The largest rise allowed in one frame: a total of 90 gives 45 per second, or 0.75 per frame.
    // Thirty frames allow 22.5, enough for the bar to reach the 15 seconds added.
    const float most = Timer()->totalTime * 0.5f / 60;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        const float now = Timer()->SliderValue();
        EXPECT_LE(now - before, most + 1e-4f);
        before = now;
    }
    EXPECT_EQ(State(), GameStates::Run);
    // Half a second of play has passed, so 14.5 is left: the time runs on while the bar is still
    // catching up.
    EXPECT_NEAR(Timer()->currentTime, 15 - 30.f / 60, 1e-3);
    // Caught up: the bar follows the time again.
    Frames(60);
    EXPECT_NEAR(Timer()->SliderValue(), Timer()->currentTime, 1e-3);
}

TEST_F(HudTest, TimerTextsUseWholeMinutesAndSeconds) {
    // The fraction is dropped, not rounded: 75.9 counts as 75, one minute and 15 seconds.
    EXPECT_EQ(TimeCountDownUI::TimerText(75.9f), "01:15");
    EXPECT_EQ(TimeCountDownUI::TimerText(0), "00:00");
    EXPECT_EQ(TimeCountDownUI::TimerText(-17), "00:00");
    EXPECT_EQ(TimeCountDownUI::FreezeText(4.2f), "4s");
}

TEST_F(HudTest, ABoosterWithNoStockOpensItsRefillPanelAndHaltsTheLevelWithCountsUnchanged) {
    const struct {
        const char* panel;
        // A pointer to the HUD's handler, so each row calls it directly without going through a
        // button.
        void (UIInGame::*press)();
    } cases[] = {{"UIRefillThunder", &UIInGame::UIUnlockHearts},
                 {"UiRefillFreezeTime", &UIInGame::UIFreeze},
                 {"UIRefillHeart", &UIInGame::UIAddHearts}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Play("ninety", [](UserData& user) {
            user.thunder = 0;
            user.freeze = 0;
            user.addHeart = 0;
            user.currentHearts = 2;
        });
        Frames(1);
        (Hud()->*c.press)();
        EXPECT_EQ(State(), GameStates::PauseGame);
        EXPECT_EQ(GameUI::Instance()->ShownNames(),
                  (std::vector<std::string>{"UIInGame", c.panel}));
        EXPECT_EQ(Record().thunder, 0);
        EXPECT_EQ(Record().freeze, 0);
        EXPECT_EQ(Record().addHeart, 0);
        EXPECT_EQ(Record().currentHearts, 2);
        EXPECT_FLOAT_EQ(Timer()->freezeTimeRemaining, 0);
        TearDown();
    }
}

TEST_F(HudTest, TheHeartRowShowsFullBreakingEmptyAndLockedSlots) {
    Play("ninety");
    Frames(1);
    LayoutHearts* row = LayoutHearts::Instance.get();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Heart.size(), 5u);
    auto look = [&](int i) { return row->Heart[i]->currentState; };
    auto buyable = [&](int i) {
        return row->Heart[i]->btnBuy->GetComponent<sg::Button>()->interactable;
    };
    auto badge = [&](int i) { return row->Heart[i]->imgAdd->activeSelf(); };

    // Two hearts left of three open slots: the slot whose index equals the count, 2, is the one
    // that breaks, and those from index 3 on are locked and can be bought.
    row->UpdateHeartsUI(2, 3);
    EXPECT_EQ(look(0), HeartState::Full);
    EXPECT_EQ(look(1), HeartState::Full);
    EXPECT_EQ(look(2), HeartState::Break);
    EXPECT_EQ(row->Heart[2]->icon->sprite, "heart_break");
    for (int i : {3, 4}) {
        EXPECT_EQ(look(i), HeartState::Locked);
        EXPECT_TRUE(buyable(i));
        EXPECT_TRUE(badge(i));
        EXPECT_EQ(row->Heart[i]->icon->sprite, "heart_locked");
    }
    for (int i : {0, 1, 2}) {
        EXPECT_FALSE(buyable(i));
        EXPECT_FALSE(badge(i));
    }
    Frames(40);
    EXPECT_EQ(look(2), HeartState::Empty);
    EXPECT_EQ(row->Heart[2]->icon->sprite, "heart_empty");

    // Only index 0 breaks although two hearts went at once; index 1 goes straight from full to
    // empty.
    row->UpdateHeartsUI(0, 3);
    EXPECT_EQ(look(0), HeartState::Break);
    EXPECT_EQ(look(1), HeartState::Empty);
    EXPECT_EQ(look(2), HeartState::Empty);
}

TEST_F(HudTest, TheEnergyLabelCountsToTheNextPointShowsFullAndCountsInfiniteEnergyDown) {
    Play("ninety", [](UserData& user) { user.Energy = 29; });
    Frames(1);
    HeartUI* label = Hud()->node()->GetComponentInChildren<HeartUI>();
    ASSERT_NE(label, nullptr);
    EnergyManager* energy = EnergyManager::Instance();
    energy->timeLeft = 125.5f;
    label->UpdateUI(29, false);
    EXPECT_EQ(label->timerText->text, "02:05");

    Record().Energy = Record().maxEnergy;
    // Nothing redraws the label by hand here, so just over a second is given for it to pick up the
    // full record.
    Frames(61);
    EXPECT_EQ(label->timerText->text, "Full");

    // The label shows minutes and seconds without the hour, so 65 minutes read 05:00.
    energy->AddInfiniteEnergy(std::chrono::hours(1) + std::chrono::minutes(5));
    EXPECT_EQ(label->timerText->text, "05:00");
    Frames(61);
    EXPECT_EQ(label->timerText->text, "04:59");
}

}  // namespace
