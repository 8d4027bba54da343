// Play states and their gates, level start, and progression.
#include "game/board/Block.h"
#include "game/ui/GameUI.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;
using BoardFixture = slidegate::scenetest::GameSceneFixture;

namespace {
// One block in the same row as the door, so the level has something left to clear and can be ended
// by hand in the tests.
const std::vector<std::string> kOneBlock = {"#######", "#P.r.D#", "#######"};
const std::vector<std::string> kNoBlock = {"#####", "#P..#", "#####"};
}  // namespace

TEST_F(BoardFixture, ALevelStartsInStartWithBothGatesOpen) {
    PlayRows(kOneBlock);
    EXPECT_EQ((*Manager())._state, GameStates::Start);
    EXPECT_TRUE(Game().isTouch);
    EXPECT_FALSE(Game().isGamePause);
    EXPECT_EQ((*Manager()).lsBlock->size(), 1u);
    EXPECT_FLOAT_EQ((*Manager()).timeCountDown, 60);
    EXPECT_FALSE(Record().notReload);  // cleared by the spawn
}

// After the first change to Run the gates are set by hand to the opposite of what Run sets. If the
// second change ran the entry actions again, touch would be back to true and pause to false.
TEST_F(BoardFixture, ReenteringAStateRunsNoEntryActions) {
    PlayRows(kOneBlock);
    (*Manager()).ChangeStateRun();
    Game().isTouch = false;
    Game().isGamePause = true;
    (*Manager()).ChangeStateRun();
    EXPECT_FALSE(Game().isTouch);
    EXPECT_TRUE(Game().isGamePause);
}

TEST_F(BoardFixture, EachStateSetsItsGates) {
    PlayRows(kOneBlock);
    struct Case {
        GameStates state;
        // Run stands between the closing states so that each one starts with open gates; without
        // it, a state that set nothing would pass on what the one before it left. Lose comes last
        // and is entered once, which gives the loseCount of 1 below.
        bool touch, pause;
    } cases[] = {{GameStates::Pause, false, true},     {GameStates::Run, true, false},
                 {GameStates::PauseGame, false, true}, {GameStates::Run, true, false},
                 {GameStates::Hammer, false, true},    {GameStates::Run, true, false},
                 {GameStates::Lose, false, true}};
    for (const auto& c : cases) {
        (*Manager()).ChangeState(c.state);
        EXPECT_EQ(Game().isTouch, c.touch) << GameStateName(c.state);
        EXPECT_EQ(Game().isGamePause, c.pause) << GameStateName(c.state);
    }
    EXPECT_EQ(Record().loseCount, 1);
    // A value outside the table of states must throw, not be stored as the current state.
    EXPECT_THROW((*Manager()).ChangeState(static_cast<GameStates>(7)), std::out_of_range);
}

TEST_F(BoardFixture, EndingRaisesTheLevelOnceAndMarksTheNextFirstPlay) {
    PlayRows(kOneBlock);
    // The saved level, the saved current map and the manager's own copy all start at 4. Ending
    // once makes the saved two 5; a second run of the entry actions would make them 6.
    Record().mapLevel = 4;
    Record().currentMap = 4;
    Game()._currentMap = 4;
    (*Manager()).ChangeStateEnd();
    (*Manager()).ChangeStateEnd();  // the second arrival does nothing
    EXPECT_EQ(Record().mapLevel, 5);
    EXPECT_EQ(Record().currentMap, 5);
    EXPECT_TRUE(Record().IsFirstTimePlayingCurrentLevel);
    EXPECT_FALSE(Game().isTouch);
}

TEST_F(BoardFixture, EndGameWithBlocksLeftDoesNothingAndAnEmptyListWinsHalfASecondLater) {
    PlayRows(kOneBlock);
    (*Manager()).EndGame();
    // Twice the half-second delay, so a win wrongly started with a block left would have shown by
    // now.
    Frames(60);
    EXPECT_EQ((*Manager())._state, GameStates::Start);
    (*Manager()).lsBlock->clear();
    (*Manager()).EndGame();
    // The delay is 0.5 s, or 30 frames at 60 a second: after 29 the state is still Start, and the
    // next frame ends the level.
    Frames(29);
    EXPECT_EQ((*Manager())._state, GameStates::Start);
    Frames(1);
    EXPECT_EQ((*Manager())._state, GameStates::End);
}

TEST_F(BoardFixture, ALevelWithoutBlocksNeverEnds) {
    PlayRows(kNoBlock);
    EXPECT_TRUE((*Manager()).lsBlock->empty());
    // Two seconds, four times the win delay. An empty list does not win by itself; the test above
    // needed a call to EndGame for that.
    Frames(120);
    EXPECT_EQ((*Manager())._state, GameStates::Start);
}

TEST_F(BoardFixture, LevelPathsAndTheFirstPlayFlag) {
    EXPECT_EQ(GameManager::LevelPath(1), "Levels/1");
    EXPECT_EQ(GameManager::LevelPath(12), "Levels/12");
    sg::LogCapture log;
    // The change is made to the record before the level starts, so the start finds the flag set
    // and has to clear it.
    PlayRows(kOneBlock, [](UserData& user) { user.IsFirstTimePlayingCurrentLevel = true; });
    EXPECT_FALSE(Record().IsFirstTimePlayingCurrentLevel);
    EXPECT_EQ(log.Count("Đang Level: 1"), 1);
}

TEST_F(BoardFixture, ResetReloadsAfterTheFrameAndKeepsLaterChanges) {
    PlayRows(kOneBlock);
    // The reference does not keep the manager alive: it turns false once the object is gone. That
    // shows the reload waits for the end of the frame, since it still holds right after Reset.
    sg::Ref<GameManager> first = &Game();
    Game().Reset();
    Record().isActiveNotiDerHeart = true;  // code after the call still runs
    EXPECT_TRUE(first);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Record().isActiveNotiDerHeart);
    EXPECT_EQ((*Manager())._state, GameStates::Start);
}

TEST_F(BoardFixture, AMissingLevelIsLoggedAndNothingIsPlaced) {
    sg::Prefs::SetStore(&store);
    // The redirection and the store are set before the engine exists, so they are in place when
    // the scene loads and asks for its level.
    sg::Assets::SetOverride("Levels/", "/no/such/level.json");
    engine.emplace(sg::WallClock::Virtual(1767268800));
    ASSERT_TRUE(SetUpGame());
    sg::LogCapture log;
    engine->LoadSceneNow(GameScenes::Game);
    EXPECT_EQ(log.Count("No level can be placed at \"Levels/1\"", sg::LogLevel::Error), 1);
    EXPECT_FALSE(Manager()->level);
}

TEST_F(BoardFixture, OneUnlockPopupPerLevelStartAndOncePerItem) {
    PlayRows(kOneBlock);
    EXPECT_FALSE(Game().TryShowUnlock(2));  // nothing unlocks at level 2
    EXPECT_TRUE(Game().TryShowUnlock(3));   // the refill-hearts booster
    EXPECT_EQ((*Manager())._state, GameStates::PauseGame);
    EXPECT_TRUE(UserData::IsUnlockShown(EUnlock::RefillHearts));
    EXPECT_EQ(GameUI::Instance()->ShownNames(),
              (std::vector<std::string>{"UIInGame", "UIUnLockNewItem"}));
    // The level is the same as in the successful call, so only the shown mark on the item can turn
    // it down.
    EXPECT_FALSE(Game().TryShowUnlock(3));  // already shown in this process
}
