// The singleton base: lookup, creation, duplicates and clearing.
#include "FrameFixture.h"
#include "game/frame/Singleton.h"

using namespace slidegate;
using slidegate::frametest::FrameFixture;

namespace {

class Manager : public Singleton<Manager> {
  public:
    int value = 0;
};

struct SingletonTest : FrameFixture {};

}  // namespace

TEST_F(SingletonTest, InstanceCreatesANodeNamedAfterTheClassOnce) {
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    // The bare class name, without the namespace that Manager sits in, although nothing here
    // passes a name.
    EXPECT_EQ(first->node()->name, "Manager");
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(Manager::HasInstance());
}

TEST_F(SingletonTest, InstanceFindsOneAlreadyInTheScene) {
    auto* placed = engine->activeScene().CreateRoot("placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
}

TEST_F(SingletonTest, ASecondCopyDestroysItsOwnNodeAndTheFirstKeepsWorking) {
    Manager* first = engine->activeScene().CreateRoot("first")->AddComponent<Manager>();
    // A Ref turns false once its node is destroyed, where a raw pointer would be left dangling.
    // The frame below lets the destruction take effect before the check.
    sg::Ref<sg::Node> second = engine->activeScene().CreateRoot("second");
    second->AddComponent<Manager>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, ClearInstanceOnAnotherComponentLeavesCurrent) {
    Manager* first = Manager::Instance();
    auto orphan = sg::Node::Create("detached");
    // Adding a copy to a node outside the scenes does not take the place of the first.
    // ClearInstance called on that copy must not forget the first either: it acts only when called
    // on the current instance.
    Manager* other = orphan->AddComponent<Manager>();
    other->ClearInstance();
    EXPECT_EQ(Manager::Instance(), first);
    first->ClearInstance();
    EXPECT_FALSE(Manager::HasInstance());
}

TEST_F(SingletonTest, DestroyingTheInstanceForgetsIt) {
    // No ClearInstance call here: the end of the component has to forget it, or Instance would
    // hand out a pointer to a destroyed object.
    sg::Destroy(Manager::Instance()->node());
    Frames(1);
    EXPECT_FALSE(Manager::HasInstance());
}

// Instance looks at the one manager in the loaded scenes instead of walking them: each case
// must answer as the walk does, whatever lies outside the scenes or is on its way out.
TEST_F(SingletonTest, InstanceFindsWhatTheSceneSearchFinds) {
    struct Case {
        const char* name;
        void (*setUp)(sg::Engine&, std::unique_ptr<sg::Node>& detached);
    };
    const Case cases[] = {
        {"only a detached one (a template's)",
         [](sg::Engine&, std::unique_ptr<sg::Node>& detached) {
             detached->AddComponent<Manager>();
         }},
        {"a detached one and one in the scene",
         [](sg::Engine& e, std::unique_ptr<sg::Node>& detached) {
             detached->AddComponent<Manager>();
             e.activeScene().CreateRoot("placed")->CreateChild("deep")->AddComponent<Manager>();
         }},
        {"one under an inactive parent",
         [](sg::Engine& e, std::unique_ptr<sg::Node>&) {
             sg::Node* parent = e.activeScene().CreateRoot("hidden");
             parent->CreateChild("deep")->AddComponent<Manager>();
             parent->SetActive(false);
         }},
        {"one under a root on its way out",
         [](sg::Engine& e, std::unique_ptr<sg::Node>&) {
             sg::Node* root = e.activeScene().CreateRoot("going");
             root->CreateChild("deep")->AddComponent<Manager>();
             // No frame follows, so the node is still on its way out when Instance is asked. The
             // "gone" case below runs a frame and asks after the end.
             sg::Destroy(root);
         }},
        {"one destroyed earlier",
         [](sg::Engine& e, std::unique_ptr<sg::Node>&) {
             Manager* manager = e.activeScene().CreateRoot("gone")->AddComponent<Manager>();
             sg::Destroy(manager);
             e.Frame(1.0 / 60);
         }},
        {"one kept across loads",
         [](sg::Engine& e, std::unique_ptr<sg::Node>&) {
             sg::Node* kept = e.activeScene().CreateRoot("kept");
             kept->AddComponent<Manager>();
             e.DontDestroyOnLoad(kept);
         }},
        {"two in the scene: the first in the scene's order",
         [](sg::Engine& e, std::unique_ptr<sg::Node>&) {
             sg::Node* first = e.activeScene().CreateRoot("first");
             // The second root gets its manager before the first does, so the order of creation
             // and the order in the scene disagree. The earlier root must win, even with its
             // manager one level deeper.
             e.activeScene().CreateRoot("second")->AddComponent<Manager>();
             first->CreateChild("deep")->AddComponent<Manager>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(frametest::kDefaultUnix);
        auto detached = sg::Node::Create("template");
        c.setUp(*engine, detached);
        // Forgotten, as on a load that asks for its manager before the manager wakes.
        if (Manager::HasInstance()) Manager::Instance()->ClearInstance();
        // The plain search must come first. Instance makes a manager when it finds none, and a
        // search after that would find the new one and hide the difference.
        Manager* searched = engine->FindObjectOfType<Manager>();
        Manager* found = Manager::Instance();
        // With nothing to find, the answer has to be a new manager on a node of its own. The name
        // tells it apart, since the managers set up in the table sit on nodes with other names.
        if (searched)
            EXPECT_EQ(found, searched);
        else
            EXPECT_EQ(found->node()->name, "Manager");  // none to find: a new one
        detached.reset();
    }
}
