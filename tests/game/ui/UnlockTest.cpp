// New items at their levels: the popup once per item in a run (again after the application
// restarts), and a lockable control's look before and from its unlock level.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/ui/ButtonUnlock.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIInGame.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;

namespace {

struct UnlockTest : scenetest::GameSceneFixture {
    const std::vector<std::string> rows = {"#####", "#P..#", "#####"};

    bool PopupShown() {
        const auto names = GameUI::Instance()->ShownNames();
        return std::find(names.begin(), names.end(), "UIUnLockNewItem") != names.end();
    }
    void Restart() {
        Game().Reset();
        Frames(2);
    }
};

TEST_F(UnlockTest, TheFreezePopupShowsOncePerRunAndAgainAfterTheApplicationRestarts) {
    PlayRows(rows, [](UserData& u) { u.mapLevel = 5; });
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(State(), GameStates::PauseGame);
    Restart();
    EXPECT_FALSE(PopupShown()) << "a restart in the same run";
    EXPECT_NE(State(), GameStates::PauseGame);
    UserData::shownUnlocks.clear();  // what the application forgets when it quits
    Restart();
    EXPECT_TRUE(PopupShown());
}

TEST_F(UnlockTest, ALevelWithoutANewItemShowsNoPopup) {
    PlayRows(rows, [](UserData& u) { u.mapLevel = 6; });
    EXPECT_FALSE(PopupShown());
}

// The HUD's freeze and hammer buttons: a locked look with the unlock level before it is reached,
// the normal look (the stock badges) from then on, also after being switched off and on.
struct HudLockCase {
    const char* button;
    int mapLevel;
    bool unlocked;
    const char* level;
};
struct ButtonUnlockTest : UnlockTest, ::testing::WithParamInterface<HudLockCase> {};

TEST_P(ButtonUnlockTest, ShowsTheLockedLookUntilTheUnlockLevel) {
    const HudLockCase c = GetParam();
    PlayRows(rows, [&c](UserData& u) { u.mapLevel = c.mapLevel; });
    Frames(1);
    sg::Node* control = GameUI::Instance()->Get<UIInGame>()->node()->FindPath(
        std::string("Holder/Boosters/") + c.button);
    ASSERT_NE(control, nullptr);
    auto* lock = control->GetComponent<ButtonUnlock>();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->Nomal->activeSelf(), c.unlocked);
    EXPECT_EQ(lock->Unlock->activeSelf(), !c.unlocked);
    EXPECT_EQ(lock->txtLevel->text, c.level);
    control->SetActive(false);
    control->SetActive(true);
    EXPECT_EQ(lock->Nomal->activeSelf(), c.unlocked);
}

INSTANTIATE_TEST_SUITE_P(Levels, ButtonUnlockTest,
                         ::testing::Values(HudLockCase{"Hammer", 8, false, "10"},
                                           HudLockCase{"Hammer", 9, true, "10"},
                                           HudLockCase{"Freeze", 4, false, "6"},
                                           HudLockCase{"Freeze", 5, true, "6"}));

}  // namespace
