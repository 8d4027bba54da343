// The win panel's multiplier bar on the shipped template, and the extra-time panel's outcomes
// with and without the level's countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/board/LevelTimer.h"
#include "game/board/TimeCountDownUI.h"
#include "game/lives/HeartManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/UILevel.h"
#include "game/ui/UIRefillHeart.h"
#include "game/ui/UIRefillThunder.h"
#include "game/ui/UIStoreKey.h"
#include "game/ui/UITimeBooter.h"
#include "game/ui/UIWin.h"
#include "game/ui/UiRefillFreezeTime.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;

namespace {

// Checks the win panel's bonus bar and the panels that sell or refuse time, hammers, freezes,
// hearts and keys. Every test starts from a tiny walled level with the tutorial off. The purchase
// and closing tests put the state machine into Pause or PauseGame, press a panel's button and then
// compare the record, the game state and the panels still shown. Pause brings up the extra-time
// panel by itself, while the tests under PauseGame show their panel themselves.
struct WinAndRefillTest : scenetest::GameSceneFixture {
    void SetUp() override {
        PlayRows({"#####", "#P..#", "#####"}, [](UserData& u) { u.tutorial = false; });
    }
};

// Process runs from 0 to 4 across the five labels, and the arrow from -XPos to XPos, 150 per
// label: 1.5 gives (1.5 - 2) * 150 = -75. Both 1.5 and 2.5 round to label 2, while 0.5 goes to 0
// and 3.5 to 4.
TEST_F(WinAndRefillTest, TheBarHighlightsTheNearestLabelWithHalvesGoingToTheEvenOne) {
    UIBonusBar* bar = GameUI::Instance()->Get<UIWin>()->uIBonusBar.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->BonusTable, (std::vector<float>{2, 3, 5, 3, 2}));
    ASSERT_EQ(bar->XPos, 300);
    struct Case {
        float process;
        int index;
        float arrowX;
    };
    for (const Case c : {Case{1.5f, 2, -75}, Case{2.5f, 2, 75}, Case{2, 2, 0}, Case{0.5f, 0, -225},
                         Case{3.5f, 4, 225}, Case{0, 0, -300}, Case{4, 4, 300}}) {
        bar->Process = c.process;
        // Applied by hand, without stepping frames, so the sweep cannot move Process away from the
        // value under test.
        bar->ApplyProcess();
        EXPECT_EQ(bar->CurrentBonus, bar->BonusTable[static_cast<std::size_t>(c.index)])
            << "at " << c.process;
        EXPECT_FLOAT_EQ(bar->Arrow->GetComponent<sg::RectTransform>()->anchoredPosition().x,
                        c.arrowX)
            << "at " << c.process;
        for (int i = 0; i < 5; ++i) {
            const float scale = bar->BonusText[static_cast<std::size_t>(i)]->localScale().x;
            // Right on a label it is at its largest; half way it is back to its size.
            const bool centred = c.process == static_cast<float>(c.index);
            EXPECT_FLOAT_EQ(scale, i == c.index && centred ? 1.4f : 1) << "at " << c.process;
        }
    }
}

TEST_F(WinAndRefillTest, BarListsOfDifferentLengthsAreReportedAndNeverSweep) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so it has to be removed before the test returns.
    const int sink = sg::Log::AddSink([&](const sg::LogEntry& e) {
        if (e.level == sg::LogLevel::Error) errors.push_back(e.text);
    });
    UIWin* win = GameUI::Instance()->Get<UIWin>();
    UIBonusBar* bar = win->uIBonusBar.get();
    // Leaves four multipliers for five labels, before the panel is shown.
    bar->BonusTable.pop_back();
    win->Show();
    Frames(30);
    sg::Log::RemoveSink(sink);
    // Exactly one entry after 30 frames: the mismatch is reported once, not on every frame.
    EXPECT_EQ(errors, std::vector<std::string>{
                          "UIBonusBar: BonusText và BonusTable không có cùng số lượng!"});
    EXPECT_EQ(bar->Process, 0);
    EXPECT_EQ(bar->CurrentBonus, 2) << "the template's multiplier";
    EXPECT_EQ(bar->Arrow->GetComponent<sg::RectTransform>()->anchoredPosition().x, -300);
}

TEST_F(WinAndRefillTest, DecliningExtraTimeCostsAHeartOrWithOneLeftLosesTheLevel) {
    // Two hearts come first because that round restarts the level and leaves a fresh scene for the
    // second; the round with one heart ends in Lose.
    for (int hearts : {2, 1}) {
        SCOPED_TRACE(hearts);
        Record().currentHearts = hearts;
        Record().isActiveNotiDerHeart = false;
        int notices = 0;
        // Added in each round, since the restart destroys the GameManager that held the first
        // handler.
        Game().OnActiveNoti.Add([&] { ++notices; });
        Manager()->ChangeState(GameStates::Pause);
        ASSERT_EQ(GameUI::Instance()->ShownNames(),
                  (std::vector<std::string>{"UIInGame", "UITimeBooter"}));
        // The reference turns null once its GameManager is destroyed, which is how a restart is
        // told from a level that stays loaded.
        const sg::Ref<GameManager> before(&Game());
        ASSERT_TRUE(GameUI::Instance()->Get<UITimeBooter>()->btnClose->Press());
        Frames(2);
        if (hearts == 2) {
            EXPECT_EQ(Record().currentHearts, 1);
            EXPECT_EQ(before, nullptr) << "the level starts again";
            EXPECT_EQ(notices, 0);
        } else {
            EXPECT_EQ(Record().currentHearts, 0) << "the HUD takes the last heart";
            EXPECT_EQ(State(), GameStates::Lose);
            EXPECT_NE(before, nullptr) << "no restart";
            EXPECT_EQ(notices, 1);
            EXPECT_TRUE(Record().isActiveNotiDerHeart);
            // After these two frames the extra-time panel is closed and no lose panel is up,
            // unlike the loss through the heart refill panel.
            EXPECT_TRUE((GameUI::Instance()->ShownNames() == std::vector<std::string>{"UIInGame"}));
        }
    }
}

TEST_F(WinAndRefillTest, ExtraTimeForItsPriceGoesToTheCountdownAndPlayResumes) {
    auto* timer = dynamic_cast<TimeCountDownUI*>(LevelTimer::Find());
    ASSERT_NE(timer, nullptr);
    const float before = timer->currentTime;
    Record().coin = 50;
    Manager()->ChangeState(GameStates::Pause);
    auto* panel = GameUI::Instance()->Get<UITimeBooter>();
    ASSERT_EQ(panel->coin, 50);
    ASSERT_TRUE(panel->btnBuy->Press());
    // No frame runs between reading the time and this check, so the countdown cannot have ticked
    // and the 15 seconds compare exactly.
    EXPECT_EQ(timer->currentTime, before + 15);
    EXPECT_EQ(Record().coin, 0);
    EXPECT_EQ(State(), GameStates::Run);
    EXPECT_TRUE(Game().isTouch);
    EXPECT_FALSE(Game().isGamePause);
    EXPECT_TRUE((GameUI::Instance()->ShownNames() == std::vector<std::string>{"UIInGame"}));
}

TEST_F(WinAndRefillTest, AHammerBoughtAimsTheBlowAndLeavesTheStockAsItWas) {
    Record().coin = 60;
    Record().thunder = 0;
    std::vector<bool> aims;
    // Keeps every call in order, so a second signal, or one switching the aim off, would fail the
    // comparison below.
    Game().OnBooterHammer.Add([&](bool on) { aims.push_back(on); });
    Manager()->ChangeState(GameStates::PauseGame);
    // Looked up by name, the panel comes back as a more general type and needs the cast to reach
    // its buy button.
    auto* panel = dynamic_cast<UIRefillThunder*>(GameUI::Instance()->Get("UIRefillThunder"));
    ASSERT_NE(panel, nullptr);
    panel->Show();
    ASSERT_TRUE(panel->btnBuy->Press());
    // The price is 50; starting from 60 shows that only the price is taken, not the whole purse.
    EXPECT_EQ(Record().coin, 10);
    EXPECT_EQ(Record().thunder, 0) << "the hammer bought is the one in use";
    EXPECT_EQ(aims, std::vector<bool>{true});
    EXPECT_EQ(State(), GameStates::Hammer);
    EXPECT_TRUE((GameUI::Instance()->ShownNames() == std::vector<std::string>{"UIInGame"}));
}

TEST_F(WinAndRefillTest, AFreezeBoughtStartsOneAtOnce) {
    auto* timer = dynamic_cast<TimeCountDownUI*>(LevelTimer::Find());
    ASSERT_NE(timer, nullptr);
    Record().coin = 50;
    Record().freeze = 0;
    Manager()->ChangeState(GameStates::PauseGame);
    auto* panel = dynamic_cast<UiRefillFreezeTime*>(GameUI::Instance()->Get("UiRefillFreezeTime"));
    ASSERT_NE(panel, nullptr);
    panel->Show();
    ASSERT_TRUE(panel->btnBuy->Press());
    EXPECT_EQ(Record().coin, 0);
    // The pack goes into an empty stock and one is used at once: a pack of three would leave two.
    EXPECT_EQ(Record().freeze, panel->countAddFrezzeTime - 1);
    // The full duration is still left because no frame has run since the purchase.
    EXPECT_EQ(timer->GetFreezeTimeRemaining(), timer->TimeFreeze()) << "a freeze runs";
    EXPECT_EQ(State(), GameStates::Run);
    EXPECT_TRUE(Game().isTouch);
}

// The list is never shown here, yet its label has to follow the count changed in the key panel.
// The record keeps that count in its heart field, apart from currentHearts.
TEST_F(WinAndRefillTest, KeysAddedAndTakenBackRedrawEveryKeyCountShown) {
    auto* list = GameUI::Instance()->Get<UILevel>();
    ASSERT_NE(list, nullptr);
    auto* keys = dynamic_cast<UIStoreKey*>(GameUI::Instance()->Get("UIStoreKey"));
    ASSERT_NE(keys, nullptr);
    keys->Show();
    Record().heart = 0;
    ASSERT_TRUE(keys->_btnGetKey->Press());
    EXPECT_EQ(Record().heart, 1);
    EXPECT_EQ(list->_txtKey->text, "1");
    ASSERT_TRUE(keys->_btnSubKey->Press());
    // The second press finds the count at zero: the button still accepts it, but the count stays
    // there.
    ASSERT_TRUE(keys->_btnSubKey->Press());
    EXPECT_EQ(Record().heart, 0) << "never below none";
    EXPECT_EQ(list->_txtKey->text, "0");
}

TEST_F(WinAndRefillTest, ClosingTheHeartRefillResumesPlayWithHeartsLeftAndLosesWithNone) {
    // The round with two hearts goes first, as it returns to Run and leaves the same level
    // playable for the round that loses.
    for (int hearts : {2, 0}) {
        SCOPED_TRACE(hearts);
        Record().currentHearts = hearts;
        Manager()->ChangeState(GameStates::PauseGame);
        auto* panel = GameUI::Instance()->Get<UIRefillHeart>();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        ASSERT_TRUE(panel->btnClose->Press());
        Frames(2);
        if (hearts == 2) {
            EXPECT_EQ(State(), GameStates::Run);
            EXPECT_TRUE((GameUI::Instance()->ShownNames() == std::vector<std::string>{"UIInGame"}));
        } else {
            EXPECT_EQ(State(), GameStates::Lose);
            EXPECT_EQ(GameUI::Instance()->ShownNames(),
                      (std::vector<std::string>{"UIInGame", "UILose"}));
        }
    }
}

}  // namespace
