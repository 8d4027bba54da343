// Instantiating prefabs: a fresh copy per call, woken under its parent with its fields set.
#include <gtest/gtest.h>

#include "engine/asset/Prefab.h"
#include "engine/core/Engine.h"

using namespace sg;

namespace {

// Instantiates a prefab built in code and checks where the copy lands and when its component
// wakes. Build returns a detached tree with its fields already set, Instantiate places it under a
// parent or in the active scene, and the probe records what it saw in Awake and OnEnable.
struct Probe : Component {
    int value = 0;
    int valueInAwake = -1;
    bool enabledInScene = false;
    void Awake() override { valueInAwake = value; }
    void OnEnable() override { enabledInScene = node()->scene() != nullptr; }
};

struct PiecePrefab : Prefab {
    using Prefab::Prefab;
    std::unique_ptr<Node> Build() const override {
        auto root = Node::Create("piece");
        // The value is set after AddComponent returns, so an Awake run at that point would record
        // 0 instead of 7.
        root->AddComponent<Probe>()->value = 7;
        root->CreateChild("eye");
        return root;
    }
};

struct PrefabTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    PiecePrefab prefab{"piece"};
};

}  // namespace

TEST_F(PrefabTest, EachInstanceIsAFreshCopyWokenUnderItsParentWithItsFieldsSet) {
    Node* board = engine.activeScene().CreateRoot("board");
    Node* first = Instantiate(prefab, board);
    Node* second = Instantiate(prefab, board);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->parent(), board);
    EXPECT_EQ(board->children().size(), 2u);
    EXPECT_NE(first->Find("eye"), nullptr);
    auto* probe = first->GetComponent<Probe>();
    EXPECT_EQ(probe->valueInAwake, 7);
    EXPECT_TRUE(probe->enabledInScene);
}

TEST_F(PrefabTest, WithoutAParentTheInstanceIsARootOfTheActiveScene) {
    // A null parent is valid and means the active scene, so the engine must exist by then.
    Node* piece = Instantiate(prefab, nullptr);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(engine.activeScene().FindRoot("piece"), piece);
    EXPECT_EQ(piece->GetComponent<Probe>()->valueInAwake, 7);
}
