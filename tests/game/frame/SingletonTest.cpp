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
    sg::Ref<sg::Node> second = engine->activeScene().CreateRoot("second");
    second->AddComponent<Manager>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, ClearInstanceOnAnotherComponentLeavesCurrent) {
    Manager* first = Manager::Instance();
    auto orphan = sg::Node::Create("detached");
    Manager* other = orphan->AddComponent<Manager>();
    other->ClearInstance();
    EXPECT_EQ(Manager::Instance(), first);
    first->ClearInstance();
    EXPECT_FALSE(Manager::HasInstance());
}

TEST_F(SingletonTest, DestroyingTheInstanceForgetsIt) {
    sg::Destroy(Manager::Instance()->node());
    Frames(1);
    EXPECT_FALSE(Manager::HasInstance());
}
