// New items at their levels: the popup once per item in a run (again after the application
// restarts), and a lockable control's look before and from its unlock level.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/ui/ButtonUnlock.h"
#include "game/ui/GameUI.h"
#include "game/ui/TemplateCopy.h"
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

// The hammer button's lock: a locked look with its unlock level before level 10.
struct ButtonUnlockTest : UnlockTest, ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(ButtonUnlockTest, ShowsTheLockedLookUntilTheUnlockLevel) {
    const auto [mapLevel, unlocked] = GetParam();
    PlayRows(rows, [mapLevel](UserData& u) { u.mapLevel = mapLevel; });
    const sg::Json tree = sg::Json::parse(R"({"name":"Hammer",
        "components":{"ButtonUnlock":{"Nomal":"Hammer/Normal","Unlock":"Hammer/Locked",
                                      "txtLevel":"Hammer/Locked/Level","EUnlock":2}},
        "children":[{"name":"Normal","active":false},
                    {"name":"Locked","children":[{"name":"Level","components":{"Text":{}}}]}]})");
    sg::Node* control = BuildCopy(tree, GameUI::Instance()->node(), "test");
    ASSERT_NE(control, nullptr);
    Frames(1);
    auto* lock = control->GetComponent<ButtonUnlock>();
    EXPECT_EQ(lock->Nomal->activeSelf(), unlocked);
    EXPECT_EQ(lock->Unlock->activeSelf(), !unlocked);
    EXPECT_EQ(lock->txtLevel->text, "10");
    // Switched off and on again it looks the same.
    control->SetActive(false);
    control->SetActive(true);
    EXPECT_EQ(lock->Nomal->activeSelf(), unlocked);
}

INSTANTIATE_TEST_SUITE_P(Levels, ButtonUnlockTest,
                         ::testing::Values(std::pair{8, false}, std::pair{9, true}));

}  // namespace
