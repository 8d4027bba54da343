// A component found once answers as a search of the scenes would, as it is hidden, shown,
// destroyed and replaced.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FoundObject.h"

using namespace sg;

namespace {

class Manager : public Component {};

TEST(FoundObjectTest, AnswersAsTheSearchWouldThroughHidingAndReplacing) {
    Engine engine{WallClock::Virtual(1767268800)};
    FoundObject<Manager> found;
    EXPECT_EQ(found.Get(engine), nullptr);

    Node* group = engine.activeScene().CreateRoot("group");
    auto* first = group->CreateChild("first")->AddComponent<Manager>();
    EXPECT_EQ(found.Get(engine), first);
    group->SetActive(false);  // hidden by a parent: the search passes it by
    EXPECT_EQ(found.Get(engine), nullptr);
    group->SetActive(true);
    EXPECT_EQ(found.Get(engine), first);

    // Its tree on the way out, a new one in its place: the new one, before and after the
    // old one is gone.
    Destroy(group);
    auto* second = engine.activeScene().CreateRoot("second")->AddComponent<Manager>();
    EXPECT_EQ(found.Get(engine), second);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(found.Get(engine), second);
    EXPECT_EQ(found.Get(engine), engine.FindObjectOfType<Manager>());
}

}  // namespace
