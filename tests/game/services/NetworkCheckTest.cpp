// The offline notices: CheckDisconnect on its own, and NetworkCheckManager with its display.
#include "ServicesFixture.h"
#include "engine/core/Time.h"
#include "game/services/CheckDisconnect.h"
#include "game/services/NetworkCheckManager.h"
#include "game/services/NetworkUIHandler.h"

using namespace slidegate;

namespace {

// Takes the network down and up through the reachability override and checks that a panel appears
// with the time scale at zero, then hides with the time scale back at one. Two watchers are
// covered: CheckDisconnect, which holds its own panel, and NetworkCheckManager, which shares a
// node with the NetworkUIHandler holding the panel. The helpers keep the panel in one shared
// field, and the tests step frames past the next check. Because the shown panel freezes scaled
// time, the watchers have to wait in real time to notice the network's return.
struct NetworkCheckTest : servicestest::ServicesFixture {
    sg::Node* panel = nullptr;

    sg::Node* Panel(const std::string& name, bool shown) {
        panel = engine->activeScene().CreateRoot(name);
        panel->SetActive(shown);
        return panel;
    }
    /// Fields are set before the node joins the scene, as a scene file sets them.
    CheckDisconnect* AddCheckDisconnect(bool withPanel = true) {
        auto node = sg::Node::Create("CheckDisconnect");
        auto* check = node->AddComponent<CheckDisconnect>();
        // The panel starts out shown, so finding it hidden while online proves that the component
        // hid it.
        if (withPanel) check->warningPanel = Panel("WarningPanel", true);
        engine->activeScene().AddRoot(std::move(node));
        return check;
    }
    NetworkCheckManager* AddNetworkCheckManager() {
        auto node = sg::Node::Create("NetworkCheck");
        // The display goes on the node before the manager, with its panel already set, so both are
        // in place when the node joins the scene.
        node->AddComponent<NetworkUIHandler>()->noNetworkPanel = Panel("NoNetworkPanel", false);
        node->AddComponent<NetworkCheckManager>();
        engine->activeScene().AddRoot(std::move(node));
        return NetworkCheckManager::Instance();
    }
    void Offline() { sg::Reachability::SetOverride(false); }
    void Online() { sg::Reachability::SetOverride(true); }
    /// Frames for `seconds` of real time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace

TEST_F(NetworkCheckTest, CheckDisconnectOfflineAtStartShowsThePanelAtTheFirstCheck) {
    Offline();
    AddCheckDisconnect();
    Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 0);
    Online();
    Seconds(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 1);
}

TEST_F(NetworkCheckTest, CheckDisconnectReactsWithinTwoSecondsOfTheNetworkGoing) {
    AddCheckDisconnect();
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());  // hidden at start, online
    // Moves half a second into the two-second interval, so the network goes between two checks.
    // The next check is then about 1.5 s away, within the 2 s allowed below.
    Seconds(0.5);
    Offline();
    Seconds(2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 0);
    Online();
    Seconds(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 1);
}

TEST_F(NetworkCheckTest, AFlappingLinkActsAtMostOncePerCheck) {
    int changes = 0;
    bool shown = false;
    AddCheckDisconnect();
    Frames(1);
    for (int frame = 0; frame < 600; ++frame) {
        // Even frames are offline and odd ones online, so a component that acted on every change
        // would flip the panel up to 600 times.
        if (frame % 2 == 0)
            Offline();
        else
            Online();  // a new state every frame
        Frames(1);
        if (panel->activeSelf() != shown) {
            shown = panel->activeSelf();
            ++changes;
        }
    }
    // The limit is 600 / 120 + 1 = 6. It is an upper bound and not an exact count, because checks
    // 120 frames apart fall on frames of the same parity and may keep seeing the same state.
    EXPECT_LE(changes, 600 / 120 + 1);  // one check every 2 s over 10 s
}

TEST_F(NetworkCheckTest, DestroyingCheckDisconnectWhileItsPanelIsUpRestoresTimeScaleOne) {
    Offline();
    auto* check = AddCheckDisconnect();
    Frames(1);
    // Confirms the frozen state first; otherwise the final value of 1 could simply mean that
    // nothing had ever been frozen.
    ASSERT_EQ(sg::Time::timeScale(), 0);
    sg::Destroy(check->node());
    Frames(1);
    EXPECT_EQ(sg::Time::timeScale(), 1);
}

TEST_F(NetworkCheckTest, CheckDisconnectWithoutAPanelSwitchesItselfOff) {
    Offline();
    auto* check = AddCheckDisconnect(false);
    Frames(10);
    // Being offline would freeze the game if a check ran, so the time scale of 1 shows that none
    // acted without a panel.
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(sg::Time::timeScale(), 1);
}

TEST_F(NetworkCheckTest, CheckDisconnectStopsWhenItsPanelIsGone) {
    AddCheckDisconnect();
    Frames(1);
    sg::Destroy(panel);
    Offline();
    // Four seconds cover two check intervals with the panel destroyed and the network down.
    Seconds(4);
    EXPECT_EQ(sg::Time::timeScale(), 1);  // no panel to show: nothing is frozen
}

TEST_F(NetworkCheckTest, TheManagerIsSilentWhileOfflineFromTheStart) {
    Offline();
    AddNetworkCheckManager();
    // The manager reacts to losing a connection it has seen, not to being offline as such. Unlike
    // CheckDisconnect it stays quiet here, and it shows the panel only after the Online() and
    // Offline() steps below.
    Seconds(10);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 1);
    Online();
    Seconds(3);
    EXPECT_FALSE(panel->activeSelf());
    Offline();
    Seconds(3);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 0);
}

TEST_F(NetworkCheckTest, TheManagerKeepsCheckingWhileFrozenAndHidesThePanelWhenBack) {
    AddNetworkCheckManager();
    Frames(1);
    Offline();
    Seconds(3);
    ASSERT_TRUE(panel->activeSelf());
    ASSERT_EQ(sg::Time::timeScale(), 0);
    Online();
    // The time scale is 0 throughout this wait, so a manager waiting in scaled time would never
    // check again and the game would stay frozen.
    Seconds(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 1);
}

TEST_F(NetworkCheckTest, TheManagerIsKeptAcrossLoadsAndASecondCopyDestroysItsNode) {
    NetworkCheckManager* first = AddNetworkCheckManager();
    engine->activeScene().CreateRoot("Second")->AddComponent<NetworkCheckManager>();
    Frames(1);
    EXPECT_EQ(NetworkCheckManager::Instance(), first);
    EXPECT_EQ(engine->FindNode("Second"), nullptr);
    engine->RegisterScene("Game", 1, [](sg::Scene&) {});
    engine->LoadSceneNow("Game");
    EXPECT_EQ(NetworkCheckManager::Instance(), first);
}

TEST_F(NetworkCheckTest, SwitchedOffTheManagerStopsChecking) {
    NetworkCheckManager* manager = AddNetworkCheckManager();
    // Lets the manager see the network up once, because it stays silent when offline from the
    // start.
    Frames(1);
    manager->SetEnabled(false);
    Offline();
    Seconds(6);
    EXPECT_FALSE(panel->activeSelf());
    manager->SetEnabled(true);  // the first check runs at once
    // No frame is stepped after SetEnabled(true), so the check must have run inside that call.
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(NetworkCheckTest, TheDisplayShowsAndHidesOnlyOnAChange) {
    Panel("NoNetworkPanel", false);
    auto* ui = engine->activeScene().CreateRoot("UI")->AddComponent<NetworkUIHandler>();
    ui->noNetworkPanel = panel;
    ui->HideNoNetworkUI();
    // One half is a value the display never sets itself, so a repeated hide or show that wrote 1
    // or 0 again would be noticed.
    sg::Time::SetTimeScale(0.5);
    ui->HideNoNetworkUI();  // already hidden: the time scale is left alone
    EXPECT_EQ(sg::Time::timeScale(), 0.5);
    ui->ShowNoNetworkUI();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(sg::Time::timeScale(), 0);
    sg::Time::SetTimeScale(0.5);
    ui->ShowNoNetworkUI();  // already shown
    EXPECT_EQ(sg::Time::timeScale(), 0.5);
}
