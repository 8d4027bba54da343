// The event bus: listeners by name, the next-frame queue, the first bus winning.
#include <vector>

#include "ServicesFixture.h"

using namespace slidegate;

namespace {

// Exercises the event bus through its static calls and records what ran. Recorder objects append
// their names to a shared list, so one comparison proves both the order and the number of calls.
// No bus exists until a test calls Bus(), which lets some tests act before that and see
// registrations and queued actions lost. Named events run their listeners inside TriggerEvent,
// whereas queued actions need a stepped frame.
struct Recorder {
    std::vector<std::string>* ran;
    std::string name;
    void Run() { ran->push_back(name); }
};

class ListeningComponent : public sg::Component {
  public:
    // Points to a counter outside the component, so the test can read it after the node is gone.
    // It must be set before the first event, because OnEvent dereferences it unchecked.
    int* runs = nullptr;
    void OnEvent() { ++*runs; }
};

struct EventManagerTest : servicestest::ServicesFixture {
    std::vector<std::string> ran;
    // Both recorders hold the address of ran, so their calls interleave in one list.
    Recorder a{&ran, "a"}, b{&ran, "b"};

    EventManager* Bus() {
        engine->activeScene().CreateRoot("Bus")->AddComponent<EventManager>();
        // Returns the registered instance and not the component just added, which would differ if
        // a bus already existed.
        return EventManager::Instance();
    }
};

}  // namespace

TEST_F(EventManagerTest, ListenersRunAtOnceInTheOrderAddedAndTwiceWhenAddedTwice) {
    Bus();
    EventManager::StartListening("Ping", EventListener::Of(&a, &Recorder::Run));
    EventManager::StartListening("Ping", EventListener::Of(&b, &Recorder::Run));
    // The same object and method are added again and not merged, so a runs twice, with its second
    // turn after b.
    EventManager::StartListening("Ping", EventListener::Of(&a, &Recorder::Run));
    EventManager::StartListening("Other", EventListener::Of(&b, &Recorder::Run));
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventManagerTest, StopListeningTakesTheListenerOffThatEventOnly) {
    Bus();
    EventManager::StartListening("Ping", EventListener::Of(&a, &Recorder::Run));
    EventManager::StartListening("Ping", EventListener::Of(&b, &Recorder::Run));
    EventManager::StartListening("Pong", EventListener::Of(&a, &Recorder::Run));
    // A newly built listener is enough for removal: it matches by object and method, not by being
    // the one that was added.
    EventManager::StopListening("Ping", EventListener::Of(&a, &Recorder::Run));
    EventManager::StopListening("Nobody", EventListener::Of(&a, &Recorder::Run));
    EventManager::TriggerEvent("Ping");
    EventManager::TriggerEvent("Pong");
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EventManagerTest, TriggeringANameNobodyListensToDoesNothing) {
    Bus();
    EventManager::StartListening("Ping", EventListener::Of(&a, &Recorder::Run));
    EventManager::TriggerEvent("Pong");
    EventManager::TriggerEvent("");
    EXPECT_TRUE(ran.empty());
}

TEST_F(EventManagerTest, AListenerAddedBeforeTheBusExistsNeverRuns) {
    // With no bus to hold it, the registration is lost and not replayed later. Code that listens
    // must therefore run after the bus has been created.
    EventManager::StartListening("UpdateRemoteConfigs", EventListener::Of(&a, &Recorder::Run));
    Bus();
    EventManager::TriggerEvent("UpdateRemoteConfigs");
    Frames(2);
    EXPECT_TRUE(ran.empty());
}

TEST_F(EventManagerTest, TwoQueuedActionsBothRunNextFrameInTheOrderQueued) {
    Bus();
    Frames(1);
    EventManager::AddEventNextFrame([this] { ran.push_back("first"); });
    EventManager::AddEventNextFrame([this] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // Another frame must add nothing, which shows that actions leave the queue once they have run.
    Frames(1);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(EventManagerTest, AnActionQueuedWhileTheQueueRunsRunsInTheSameFrame) {
    Bus();
    Frames(1);
    EventManager::AddEventNextFrame([this] {
        ran.push_back("outer");
        // Queued while the outer action is still running. The single frame below must run both, so
        // the bus has to pick up entries added during its pass.
        EventManager::AddEventNextFrame([this] { ran.push_back("inner"); });
    });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(EventManagerTest, WithoutABusAQueuedActionIsDroppedWithAWarning) {
    // Dropped at the call itself: the bus created on the next line never receives the action.
    EventManager::AddEventNextFrame([this] { ran.push_back("lost"); });
    Bus();
    Frames(2);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(log.Count("no event bus", sg::LogLevel::Warning), 1);
}

TEST_F(EventManagerTest, TheFirstBusWinsAndIsKeptAcrossSceneLoads) {
    EventManager* first = Bus();
    EventManager::StartListening("Ping", EventListener::Of(&a, &Recorder::Run));
    engine->activeScene().CreateRoot("Second")->AddComponent<EventManager>();
    Frames(1);
    EXPECT_EQ(EventManager::Instance(), first);
    EXPECT_EQ(engine->FindNode("Second"), nullptr);

    engine->RegisterScene("Game", 1, [](sg::Scene&) {});
    engine->LoadSceneNow("Game");
    EXPECT_EQ(EventManager::Instance(), first);
    // Triggering after the load shows that the listener list survived too, not just the bus
    // pointer.
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, ADestroyedComponentsListenerIsSkipped) {
    Bus();
    sg::Node* holder = engine->activeScene().CreateRoot("Holder");
    int runs = 0;
    auto* listening = holder->AddComponent<ListeningComponent>();
    listening->runs = &runs;
    EventManager::StartListening("Ping",
                                 EventListener::Of(listening, &ListeningComponent::OnEvent));
    EventManager::TriggerEvent("Ping");
    sg::Destroy(holder);
    // Destruction takes effect during this frame. The listener was never taken off the bus, so the
    // second trigger must notice the dead component, and the count stays 1.
    Frames(1);
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(runs, 1);
}
