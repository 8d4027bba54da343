// Lifecycle order, deferred destruction, scenes and weak handles.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

using namespace sg;

namespace {

std::vector<std::string>* gCalls = nullptr;

class Recorder : public Component {
  public:
    explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    void Note(const char* hook) {
        if (gCalls) gCalls->push_back(label_ + "." + hook);
    }
    std::string label_;
};

class Quiet : public Component {};

struct EngineTest : ::testing::Test {
    Engine engine{WallClock::Virtual(1767268800)};
    std::vector<std::string> calls;
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(EngineTest, HooksRunInOrderParentsWakeFirst) {
    auto root = Node::Create("root");
    root->AddComponent<Recorder>("parent");
    root->CreateChild("child")->AddComponent<Recorder>("child");
    engine.activeScene().AddRoot(std::move(root));
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake",
                                               "child.OnEnable"}));
    calls.clear();
    Frames(1);
    // 1/60 s holds one 0.01 s physics step.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"parent.Start", "child.Start", "parent.FixedUpdate",
                                        "child.FixedUpdate", "parent.Update", "child.Update"}));
}

TEST_F(EngineTest, InactiveNodeWakesWhenFirstActivated) {
    auto root = Node::Create("root");
    root->SetActive(false);
    root->AddComponent<Recorder>();
    Node* node = engine.activeScene().AddRoot(std::move(root));
    EXPECT_TRUE(calls.empty());
    node->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    node->SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
}

// Whether a node is active in the hierarchy follows every change above it: its own flag, an
// ancestor's, and a move under another parent or out to the scene's roots.
TEST_F(EngineTest, ActiveInHierarchyFollowsFlagsAndMoves) {
    Node* on = engine.activeScene().CreateRoot("on");
    Node* off = engine.activeScene().CreateRoot("off");
    off->SetActive(false);
    Node* child = on->CreateChild("child");
    Node* grandchild = child->CreateChild("grandchild");
    auto* recorder = grandchild->AddComponent<Recorder>("g");
    EXPECT_TRUE(grandchild->activeInHierarchy());

    child->SetParent(off);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
    EXPECT_EQ(calls.back(), "g.OnDisable");

    grandchild->SetActive(false);
    off->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_FALSE(grandchild->activeInHierarchy());  // its own flag still holds it off
    grandchild->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_EQ(calls.back(), "g.OnEnable");

    off->SetActive(false);
    child->SetParent(nullptr);  // out to the roots: only its own flag counts
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

TEST_F(EngineTest, DestructionIsDeferredToTheEndOfTheFrameAndHandlesGoEmpty) {
    Node* node = engine.activeScene().CreateRoot("doomed");
    auto* recorder = node->AddComponent<Recorder>();
    Ref<Recorder> handle = recorder;
    Ref<Node> nodeHandle = node;
    Destroy(node);
    EXPECT_TRUE(handle);  // still alive until the frame ends
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(nodeHandle);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
}

TEST_F(EngineTest, ComponentWithoutUpdateIsNotListed) {
    engine.activeScene().CreateRoot("n")->AddComponent<Quiet>();
    static_assert(PhasesOf<Quiet>() == 0);
    static_assert(PhasesOf<Recorder>() == (kPhaseFixedUpdate | kPhaseUpdate));
}

// Notes its Update and then runs what the test gave it for that frame.
class Sleeper : public Component {
  public:
    explicit Sleeper(std::string label) : label_(std::move(label)) {}
    std::function<void()> then;
    void Update() override {
        if (gCalls) gCalls->push_back(label_);
        if (auto act = std::exchange(then, nullptr)) act();
    }

  private:
    std::string label_;
};

// An asleep component is skipped and leaves the list; woken, it runs again in its old place,
// this very frame when the walk has not reached that place yet, from the next frame otherwise.
TEST_F(EngineTest, AnAsleepComponentIsSkippedAndWakesInItsOldPlace) {
    auto* a = engine.activeScene().CreateRoot("a")->AddComponent<Sleeper>("a");
    auto* b = engine.activeScene().CreateRoot("b")->AddComponent<Sleeper>("b");
    auto* c = engine.activeScene().CreateRoot("c")->AddComponent<Sleeper>("c");
    b->SetAsleep(true);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "a", "c"}));

    calls.clear();
    a->then = [b] { b->SetAsleep(false); };  // b's place is still ahead
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    a->then = [a] { a->SetAsleep(true); };
    Frames(1);
    c->then = [a] { a->SetAsleep(false); };  // a's place has passed
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "b", "c", "a", "b", "c"}));

    calls.clear();
    b->then = [b] {
        b->SetAsleep(true);
        b->SetAsleep(false);  // woken before the frame swept it out: nothing changes
    };
    a->then = [this] { engine.activeScene().CreateRoot("d")->AddComponent<Sleeper>("d"); };
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "d"}));
}

TEST_F(EngineTest, SceneLoadsAfterTheFrameAndKeptNodesSurvive) {
    int builds = 0;
    engine.RegisterScene("A", 0, [&](Scene& scene) {
        ++builds;
        scene.CreateRoot("inA")->AddComponent<Recorder>("a");
    });
    engine.LoadSceneNow("A");
    Node* kept = engine.activeScene().CreateRoot("kept");
    kept->AddComponent<Recorder>("kept");
    engine.DontDestroyOnLoad(kept);
    Ref<Node> keptRef = kept;
    Ref<Node> inA = engine.FindNode("inA");
    engine.ReloadActiveScene();
    EXPECT_EQ(builds, 1);
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(inA);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(engine.FindNode("inA"), nullptr);
}

TEST_F(EngineTest, PauseAndQuitReachEveryComponent) {
    engine.activeScene().CreateRoot("n")->AddComponent<Recorder>();
    calls.clear();
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    engine.Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Pause", "r.Resume", "r.Quit"}));
}

TEST_F(EngineTest, WorldTransformComposesThroughParents) {
    Node* root = engine.activeScene().CreateRoot("root");
    root->SetLocalScale({2, 2, 1});
    root->SetLocalPosition({1, 0, 0});
    Node* child = root->CreateChild("c");
    child->SetLocalPosition({3, 1, 0});
    EXPECT_FLOAT_EQ(child->position().x, 7);
    EXPECT_FLOAT_EQ(child->position().y, 2);
    child->SetPosition({1, 1, 0});
    EXPECT_FLOAT_EQ(child->localPosition().x, 0);
    EXPECT_FLOAT_EQ(child->localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(child->lossyScale().x, 2);
}

// A second game in the same process starts from the same sequence as the first, with no reset
// between them, and a seed picks the same sequence in any engine.
TEST(EngineRandomTest, EachEngineDrawsFromItsOwnSequence) {
    auto draws = [](std::optional<std::uint64_t> seed) {
        Engine engine{WallClock::Virtual(0)};
        if (seed) Random::Seed(*seed);
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(Random::Range(0, 1000));
        return out;
    };
    const auto first = draws(std::nullopt);
    EXPECT_EQ(draws(std::nullopt), first);
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), first);
}
