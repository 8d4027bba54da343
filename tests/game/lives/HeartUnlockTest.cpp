// Heart::ShowOnUnlock in the gameplay scene: the locked slot's tap halts the level and opens the
// heart-unlock panel, and does nothing while that panel does not exist.
#include "engine/core/Node.h"
#include "game/lives/Heart.h"
#include "game/ui/GameUI.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;
using slidegate::scenetest::GameSceneFixture;

namespace {

/// Stands in for the heart-unlock panel of the panel templates.
class UIUnlockHeart : public UIElement {
  public:
    bool ManualHide() const override { return false; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return true; }
};

struct HeartUnlockTest : GameSceneFixture {
    Heart* heart = nullptr;
    void SetUp() override {
        Play("hammer_one");
        heart = engine->activeScene().CreateRoot("Heart")->AddComponent<Heart>();
    }
};

}  // namespace

TEST_F(HeartUnlockTest, ALockedSlotTapHaltsTheLevelAndShowsThePanel) {
    engine->activeScene().CreateRoot("UIUnlockHeart")->AddComponent<UIUnlockHeart>();
    heart->ShowOnUnlock();
    EXPECT_EQ(State(), GameStates::PauseGame);
    EXPECT_EQ(GameUI::Instance()->ShownNames(),
              (std::vector<std::string>{"UIInGame", "UIUnlockHeart"}));
}

TEST_F(HeartUnlockTest, WithoutThePanelTheTapLeavesTheLevelRunning) {
    heart->ShowOnUnlock();
    EXPECT_EQ(State(), GameStates::Start);
    EXPECT_EQ(GameUI::Instance()->ShownNames(), std::vector<std::string>{"UIInGame"});
}
