// Heart::ShowOnUnlock in the gameplay scene: the locked slot's tap halts the level and opens the
// heart-unlock panel, whose close resumes the level.
#include "engine/core/Node.h"
#include "game/lives/Heart.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIUnlockHeart.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;
using slidegate::scenetest::GameSceneFixture;

namespace {

struct HeartUnlockTest : GameSceneFixture {
    Heart* heart = nullptr;
    void SetUp() override {
        Play("hammer_one");
        heart = engine->activeScene().CreateRoot("Heart")->AddComponent<Heart>();
    }
};

}  // namespace

TEST_F(HeartUnlockTest, ALockedSlotTapHaltsTheLevelAndShowsThePanel) {
    heart->ShowOnUnlock();
    EXPECT_EQ(State(), GameStates::PauseGame);
    EXPECT_EQ(GameUI::Instance()->ShownNames(),
              (std::vector<std::string>{"UIInGame", "UIUnlockHeart"}));
}

TEST_F(HeartUnlockTest, ClosingThePanelResumesTheLevel) {
    heart->ShowOnUnlock();
    auto* panel = GameUI::Instance()->Get<UIUnlockHeart>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->btnClose->Press());
    EXPECT_EQ(State(), GameStates::Run);
    EXPECT_EQ(GameUI::Instance()->ShownNames(), std::vector<std::string>{"UIInGame"});
}
