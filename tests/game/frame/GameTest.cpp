// Launch, the seconds clock, frame tasks, and the pause and quit saves.
#include "FrameFixture.h"
#include "game/frame/GameUpdate.h"

using namespace slidegate;
using slidegate::frametest::FrameFixture;

namespace {

struct Counter {
    int runs = 0;
    void Tick() { ++runs; }
};

struct GameTest : FrameFixture {};

// Adds one for each node of that name under the roots of both the active and the persistent scene.
// Both are searched because the launcher sits in the persistent scene, and a second one left in
// the active scene would go unseen by a FindRoot on the other.
int CountNodes(sg::Engine& engine, const std::string& name) {
    int n = 0;
    for (sg::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (auto& root : scene->roots())
            root->Walk([&](sg::Node& node) {
                n += node.name == name;
                return true;
            });
    return n;
}

}  // namespace

TEST_F(GameTest, LaunchTwiceMakesOneLauncherAndOneSetOfServices) {
    Game::Launch();
    GameData* data = Game::Data;
    Game::Launch();
    EXPECT_EQ(Game::Data, data);
    EXPECT_TRUE(Game::IsLaunched);
    EXPECT_EQ(CountNodes(*engine, "GameLauncher"), 1);
    EXPECT_NE(engine->persistentScene().FindRoot("GameLauncher"), nullptr);
    EXPECT_EQ(sg::Application::targetFrameRate(), 60);
    EXPECT_EQ(sg::QualitySettings::vSyncCount(), 0);
}

TEST_F(GameTest, CurrentIsZeroBeforeTheFirstRunThenUnixTimePlusSecondsCounted) {
    Game::Launch();
    EXPECT_EQ(Game::Update->Current(), 0);
    Frames(1);
    EXPECT_EQ(Game::Update->Current(), static_cast<std::int32_t>(frametest::kDefaultUnix));
    // 150 frames of 1/60 s, and only whole seconds are counted, so the clock reads 2 more than at
    // the first run.
    Frames(150);  // 2.5 s
    EXPECT_EQ(Game::Update->Current(), static_cast<std::int32_t>(frametest::kDefaultUnix) + 2);
}

TEST_F(GameTest, ATaskAddedTwiceRunsOncePerFrameAndOneRemoveStopsIt) {
    Game::Launch();
    Counter counter, other;
    auto task = GameUpdate::Task::Of(&counter, &Counter::Tick);
    Game::Update->AddTask(task);
    // A second Task built from the same object and method counts as the one already added: three
    // frames give 3 runs, where a double entry would give 6.
    Game::Update->AddTask(GameUpdate::Task::Of(&counter, &Counter::Tick));
    Game::Update->AddTask(GameUpdate::Task::Of(&other, &Counter::Tick));
    Game::Update->RemoveTask(GameUpdate::Task::Of(&other, &Counter::Tick));
    Game::Update->RemoveTask(GameUpdate::Task::Of(&other, &Counter::Tick));  // ignored
    Frames(3);
    EXPECT_EQ(counter.runs, 3);
    EXPECT_EQ(other.runs, 0);
    Game::Update->RemoveTask(task);
    Frames(2);
    EXPECT_EQ(counter.runs, 3);
}

TEST_F(GameTest, PauseSavesEveryRecordAndResumeSavesNothing) {
    Game::Launch();
    Frames(1);
    auto& user = Game::Data->Load<UserData>();
    user.coin = 42;
    // No frame runs between the change and these calls, so a save at a frame's end cannot have
    // written the 42; only the pause can.
    engine->SendApplicationPause(false);
    EXPECT_EQ(store.GetString("UserData").find("\"coin\":42"), std::string::npos);
    engine->SendApplicationPause(true);
    EXPECT_NE(store.GetString("UserData").find("\"coin\":42"), std::string::npos);
}

TEST_F(GameTest, QuitStoresTheRecordWithNotReloadTrue) {
    Game::Launch();
    Frames(1);
    auto& user = Game::Data->Load<UserData>();
    user.notReload = false;
    // Puts false in the store first, so the true found after Quit can only have come from
    // quitting.
    user.Save();
    engine->Quit();
    EXPECT_NE(store.GetString("UserData").find("\"notReload\":true"), std::string::npos);
}

TEST_F(GameTest, AChangeLostWithTheProcessUnlessSaved) {
    Game::Launch();
    Game::Data->Load<UserData>().coin = 9;
    // Start drops the engine and the game but keeps the fixture's store, so the second launch
    // reads what was really saved. No frame ran after the change, so that is still the 0 of the
    // first load.
    Start(frametest::kDefaultUnix);  // the process ends without pause or quit
    Game::Launch();
    EXPECT_EQ(Game::Data->Load<UserData>().coin, 0);
}
