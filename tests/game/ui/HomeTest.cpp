// The home screen and the level list in the gameplay scene: one start per press of play, no
// start without energy, the home badges' numbers and markers, and the list's badges by progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "game/lives/EnergyManager.h"
#include "game/ui/DraggableHeader.h"
#include "game/ui/GameUI.h"
#include "game/ui/LevelHomeController.h"
#include "game/ui/LevelItem.h"
#include "game/ui/UIHome.h"
#include "game/ui/UILevel.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;

namespace {

struct HomeTest : scenetest::GameSceneFixture {
    const std::vector<std::string> rows = {"#####", "#P..#", "#####"};

    UIHome* ShowHome() {
        auto* home = GameUI::Instance()->Get<UIHome>();
        home->Show();
        Frames(1);
        return home;
    }
    /// Frames until the scene has been reloaded (the old level's state machine is gone).
    bool Reloaded(sg::Ref<LevelMananger>& before, int frames) {
        Frames(frames);
        return !before;
    }
};

TEST_F(HomeTest, PlayPressedTwiceStartsTheLevelOnceForOneEnergy) {
    PlayRows(rows, [](UserData& u) { u.Energy = 10; });
    UIHome* home = ShowHome();
    sg::Ref<LevelMananger> before = Manager();
    ASSERT_TRUE(home->btnPlay->Press());
    Frames(2);
    EXPECT_FALSE(home->btnPlay->Press()) << "play stays unpressable once pressed";
    home->OnInGameUI();  // even called directly, a start on its way is not started again
    EXPECT_TRUE(Reloaded(before, 20));
    Frames(20);
    EXPECT_EQ(Record().Energy, 9);
    EXPECT_EQ(State(), GameStates::Start);
}

TEST_F(HomeTest, PlayWithoutEnergyStaysHome) {
    PlayRows(rows, [](UserData& u) { u.Energy = 0; });
    UIHome* home = ShowHome();
    sg::Ref<LevelMananger> before = Manager();
    ASSERT_TRUE(home->btnPlay->Press());
    EXPECT_FALSE(Reloaded(before, 30));
    EXPECT_EQ(Record().Energy, 0);
    EXPECT_TRUE(home->btnPlay->IsPressable());
}

TEST_F(HomeTest, PlayWithInfiniteEnergyIsFree) {
    PlayRows(rows, [](UserData& u) {
        u.Energy = 0;
        u.isInfiniteEnergy = true;
        u.infiniteEnergyEndTime = 1767268800 + 3600;
    });
    UIHome* home = ShowHome();
    sg::Ref<LevelMananger> before = Manager();
    ASSERT_TRUE(home->btnPlay->Press());
    EXPECT_TRUE(Reloaded(before, 20));
    Frames(2);
    EXPECT_EQ(Record().Energy, 0);
}

// The home column as shown: its numbers top to bottom, the index of the
// current badge, and how many badges at the bottom are marked done.
void ExpectHomeBadges(const std::vector<std::string>& want, int current, int done) {
    auto* column = sg::Engine::Current().FindObjectOfType<LevelHomeController>();
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->countIns, 3);
    ASSERT_EQ(column->lsItem.size(), 3u);
    std::vector<std::string> numbers;
    for (LevelItem* item : column->lsItem)
        numbers.push_back(item->TxtLevle()->text);
    EXPECT_EQ(numbers, want);
    for (int i = 0; i < 3; ++i) {
        const LevelItem* item = column->lsItem[static_cast<std::size_t>(i)];
        const bool isDone = i >= 3 - done;
        EXPECT_EQ(item->objDone->activeInHierarchy(), isDone) << i;
        EXPECT_EQ(item->TxtLevle()->node()->activeInHierarchy(), !isDone) << i;
        EXPECT_EQ(item->objCurrent->activeInHierarchy(), i == current) << i;
    }
}

TEST_F(HomeTest, HomeBadgesMarkTheLevelThePlayButtonStartsAsCurrent) {
    PlayRows(rows, [](UserData& u) { u.mapLevel = 9; });
    ShowHome();
    ExpectHomeBadges({"11", "10", "9"}, 1, 1);  // level 10 to play, level 9 won
}

TEST_F(HomeTest, HomeBadgesBeforeAnyWinStartAtLevelOne) {
    PlayRows(rows);
    ShowHome();
    ExpectHomeBadges({"3", "2", "1"}, 2, 0);
}

TEST_F(HomeTest, ListBadgesFollowTheProgressAndAnOpenOnePlaysItsLevel) {
    PlayRows(rows, [](UserData& u) {
        u.mapLevel = 2;
        u.currentMap = 2;
    });
    auto* list = GameUI::Instance()->Get<UILevel>();
    list->Show();
    Frames(1);
    // Under the override every level path names a file: the list stops at its cap.
    ASSERT_GE(list->Items().size(), 4u);
    const auto& items = list->Items();
    EXPECT_EQ(items[0]->State(), BadgeState::Done);
    EXPECT_EQ(items[1]->State(), BadgeState::Done);
    EXPECT_EQ(items[2]->State(), BadgeState::Current);
    EXPECT_EQ(items[3]->State(), BadgeState::Locked);
    EXPECT_FALSE(items[3]->button->IsPressable());
    EXPECT_TRUE(items[0]->objDone->activeInHierarchy());
    EXPECT_TRUE(items[2]->objCurrent->activeInHierarchy());
    EXPECT_EQ(list->txtPage->text, "1 / " + std::to_string(list->PageCount()));

    sg::Ref<LevelMananger> before = Manager();
    ASSERT_TRUE(items[0]->button->Press());
    EXPECT_TRUE(Reloaded(before, 20));
    Frames(2);
    EXPECT_EQ(Record().mapLevel, 0);
    EXPECT_EQ(Record().currentMap, 2) << "replaying an old level keeps the progress";
    EXPECT_EQ(Record().Energy, 29);
}

TEST_F(HomeTest, TheLevelListShowsOnlyItsCurrentPageOnEveryScreen) {
    PlayRows(rows);
    auto* list = GameUI::Instance()->Get<UILevel>();
    list->Show();
    Frames(1);
    ASSERT_GT(list->Items().size(), static_cast<std::size_t>(list->perPage));
    // Portrait, a tablet on its side and a wide landscape screen: the next page waits off it.
    for (const sg::Vec2 screen : {sg::Vec2{540, 960}, sg::Vec2{2048, 1536}, sg::Vec2{1280, 720}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const std::vector<sg::UiItem> items = sg::LayOutInterface(screen);
        for (std::size_t i = 0; i < list->Items().size(); ++i) {
            const sg::Node* badge = list->Items()[i]->node();
            const auto laid = std::find_if(items.begin(), items.end(), [&](const sg::UiItem& item) {
                return item.node == badge;
            });
            ASSERT_NE(laid, items.end());
            const bool onScreen = laid->rect.x < screen.x && laid->rect.x + laid->rect.width > 0;
            EXPECT_EQ(onScreen, i < static_cast<std::size_t>(list->perPage)) << "badge " << i + 1;
        }
    }
}

struct DevJumpTest : HomeTest {
    void TearDown() override {
        Game::DevShortcuts = false;
        HomeTest::TearDown();
    }
};

TEST_F(DevJumpTest, OnlyWithDeveloperShortcuts) {
    PlayRows(rows);
    ShowHome();
    // The popup switched itself off: nothing of it is found in the live scene, neither its
    // header nor its field.
    EXPECT_EQ(sg::Engine::Current().FindObjectOfType<DraggableHeader>(), nullptr);
    EXPECT_EQ(sg::Engine::Current().FindObjectOfType<sg::InputField>(), nullptr);
}

TEST_F(DevJumpTest, ATypedShippedLevelReloadsOnItAndAnythingElseIsIgnored) {
    Game::DevShortcuts = true;
    PlayRows(rows);
    ShowHome();
    auto* jump = sg::Engine::Current().FindObjectOfType<DraggableHeader>();
    ASSERT_TRUE(jump->node()->activeInHierarchy());
    sg::InputField& field = *jump->input;
    field.Type("1x2\b");  // digits only; the backspace takes the 2 off
    EXPECT_EQ(field.text, "1");
    sg::Ref<LevelMananger> before = Manager();
    sg::LogCapture log;
    for (const char* text : {"", "0", "1000"}) {
        field.text = text;
        jump->Reload();
    }
    EXPECT_FALSE(Reloaded(before, 5));
    EXPECT_EQ(log.Count("No level 0 to jump to", sg::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count("No level 1000 to jump to", sg::LogLevel::Warning), 1);
    field.text = "7";
    ASSERT_TRUE(jump->btnReload->Press());
    EXPECT_TRUE(Reloaded(before, 2));
    EXPECT_EQ(Record().mapLevel, 6);
    EXPECT_EQ(Record().Energy, 30) << "a developer's jump is free";
}

TEST(LevelItemState, ByTheFurthestLevelReached) {
    EXPECT_EQ(LevelItem::StateFor(1, 0), BadgeState::Current);
    EXPECT_EQ(LevelItem::StateFor(2, 0), BadgeState::Locked);
    EXPECT_EQ(LevelItem::StateFor(5, 5), BadgeState::Done);
    EXPECT_EQ(LevelItem::StateFor(6, 5), BadgeState::Current);
    EXPECT_EQ(LevelItem::StateFor(80, 80), BadgeState::Done);
}

}  // namespace
