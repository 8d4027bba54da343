// Trigger contacts: enter, stay and exit across physics steps, and what ends a contact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/BoardFixture.h"

using namespace sg;

namespace {

// Writes "<node>:<hook>:<other node>" for every trigger hook it hears.
class Listener : public Component {
  public:
    // The list is borrowed, not owned. All listeners of a test write to the same one, so it also
    // records the order in which different nodes hear.
    explicit Listener(std::vector<std::string>* heard) : heard_(heard) {}
    void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }

  private:
    // The hearing node comes first and the other side last, so "button:Exit:piece" means that the
    // button was told about the piece.
    void Note(const char* hook, Collider* other) {
        heard_->push_back(node()->name + ":" + hook + ":" + other->node()->name);
    }
    std::vector<std::string>* heard_;
};

using Heard = std::vector<std::string>;

struct TriggerTest : BoardFixture {
    Heard heard;

    // Triggers get the device query order and solids the piece order. The listener is added after
    // the box on the same node, and components added later come after it.
    BoxCollider* Listening(const std::string& name, Vec2 centre, bool isTrigger) {
        BoxCollider* box = Box(name, centre, isTrigger ? kDevice : kPiece, isTrigger);
        box->node()->AddComponent<Listener>(&heard);
        return box;
    }
    /// Runs one frame holding exactly one physics step; returns what was heard in it.
    Heard Step() {
        // Clearing first drops what was heard outside a step, for example from switching a node
        // off. A test that cares about such calls must read the list before stepping.
        heard.clear();
        // Equal to the physics step of 0.01 s, so that each call can show one round of enter, stay
        // or exit.
        engine.Frame(0.01);
        return heard;
    }
};

}  // namespace

TEST_F(TriggerTest, ContactBeginsStaysAndEndsAcrossSteps) {
    Listening("button", {0, 0}, true);
    BoxCollider* piece = Listening("piece", {3, 0}, false);
    EXPECT_EQ(Step(), Heard{});

    piece->node()->SetPosition({0.5f, 0});
    EXPECT_EQ(Step(), (Heard{"button:Enter:piece", "piece:Enter:button"}));
    EXPECT_EQ(Step(), (Heard{"button:Stay:piece", "piece:Stay:button"}));
    // Moving while still overlapping goes on with the same contact; it does not end and begin
    // again.
    piece->node()->SetPosition({0, 0});
    EXPECT_EQ(Step(), (Heard{"button:Stay:piece", "piece:Stay:button"}));

    piece->node()->SetPosition({-2, 0});
    // The move itself reports nothing. The end is noticed by the next step, unlike switching off,
    // which reports at once.
    EXPECT_EQ(Step(), (Heard{"button:Exit:piece", "piece:Exit:button"}));
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, FramesOfOneSixtiethEnterOnceAndStayEveryStep) {
    Listening("button", {0, 0}, true);
    Listening("piece", {0, 0}, false);
    for (int frame = 0; frame < 6; ++frame)
        engine.Frame(1.0 / 60);
    // Six frames of 1/60 s hold ten steps of 0.01 s.
    ASSERT_EQ(heard.size(), 20u);
    EXPECT_EQ(heard[0], "button:Enter:piece");
    EXPECT_EQ(heard[1], "piece:Enter:button");
    for (size_t i = 2; i < heard.size(); ++i)
        EXPECT_NE(heard[i].find(":Stay:"), std::string::npos) << heard[i];
}

TEST_F(TriggerTest, OnlyOverlapWithAreaIsContact) {
    struct Case {
        const char* how;
        Vec2 pieceAt;
        bool contact;
    };
    // Both boxes are one cell wide, so centres 1 apart touch without sharing area. An overlap of
    // 2e-6 still counts as touching, while one of 0.01 is a real contact, so the tolerance has to
    // lie between the two.
    const Case cases[] = {
        {"edge to edge", {1, 0}, false},
        {"corner to corner", {1, 1}, false},
        {"edge to edge but for a rounding error", {1 - 2e-6f, 0}, false},
        {"a hundredth deep", {0.99f, 0}, true},
        {"half over", {0, 0.5f}, true},
        {"far away", {5, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        BoxCollider* button = Listening("button", {0, 0}, true);
        BoxCollider* piece = Listening("piece", c.pieceAt, false);
        const Heard expected =
            c.contact ? Heard{"button:Enter:piece", "piece:Enter:button"} : Heard{};
        EXPECT_EQ(Step(), expected);
        Destroy(button->node());
        Destroy(piece->node());
        // Carries out the two destroys before the next case puts new boxes on the same spot. What
        // is heard here is dropped by the next step.
        Step();
    }
}

TEST_F(TriggerTest, DeactivatingANodeEndsItsContacts) {
    Listening("button", {0, 0}, true);
    BoxCollider* piece = Listening("piece", {0, 0}, false);
    Step();
    // Step leaves its enter calls in the list, so they must go before the immediate calls are
    // checked.
    heard.clear();
    piece->node()->SetActive(false);
    // The inactive side hears nothing; the button hears the end at once.
    EXPECT_EQ(heard, Heard{"button:Exit:piece"});
    EXPECT_EQ(Step(), Heard{});
    piece->node()->SetActive(true);
    // The old contact is forgotten, so coming back starts with an enter and not with a stay.
    EXPECT_EQ(Step(), (Heard{"button:Enter:piece", "piece:Enter:button"}));
}

TEST_F(TriggerTest, DisablingTheColliderTellsBothNodes) {
    Listening("button", {0, 0}, true);
    BoxCollider* piece = Listening("piece", {0, 0}, false);
    Step();
    heard.clear();
    piece->SetEnabled(false);
    // The piece's node is still active: its other components hear the end too.
    EXPECT_EQ(heard, (Heard{"button:Exit:piece", "piece:Exit:button"}));
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, DestroyingANodeEndsItsContactsWithoutHearingFromIt) {
    Listening("button", {0, 0}, true);
    BoxCollider* piece = Listening("piece", {0, 0}, false);
    Step();
    // Destruction takes hold later in the frame, after its physics step. That is why the button
    // still hears a stay before the exit, while the piece, already marked, hears neither.
    Destroy(piece->node());
    // On its way out the piece hears nothing more; the button hears the end as it goes.
    EXPECT_EQ(Step(), (Heard{"button:Stay:piece", "button:Exit:piece"}));
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, DestroyingABoardWithItsPiecesIsQuiet) {
    Node* board = engine.activeScene().CreateRoot("board");
    for (const char* name : {"button", "piece"}) {
        Node* node = board->CreateChild(name);
        // Neither node is moved, so both boxes sit at the board's origin and overlap.
        node->AddComponent<BoxCollider>()->isTrigger = std::string(name) == "button";
        node->AddComponent<Listener>(&heard);
    }
    EXPECT_EQ(Step(), (Heard{"button:Enter:piece", "piece:Enter:button"}));
    // Both sides of the contact go together, so there is nobody left to tell and no exit is heard.
    Destroy(board);
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, EveryActiveComponentOfBothNodesHears) {
    BoxCollider* button = Listening("button", {0, 0}, true);
    // The button's node now carries three listeners, the second switched off. Two equal entries
    // are therefore expected from it, and the disabled one adds none.
    button->node()->AddComponent<Listener>(&heard)->SetEnabled(false);
    button->node()->AddComponent<Listener>(&heard);
    Listening("piece", {0, 0}, false);
    EXPECT_EQ(Step(), (Heard{"button:Enter:piece", "button:Enter:piece", "piece:Enter:button"}));
}

TEST_F(TriggerTest, TriggersMeetTriggersButSolidsAndOneNodeNeverMeet) {
    Listening("zone", {0, 0}, true);
    Listening("button", {0, 0}, true);
    // Two triggers do make a contact, and the one created first hears first.
    EXPECT_EQ(Step(), (Heard{"zone:Enter:button", "button:Enter:zone"}));

    Listening("crate", {5, 0}, false);
    Listening("block", {5, 0}, false);
    BoxCollider* plate = Listening("plate", {9, 0}, true);
    // It lies right over the first box, but boxes of one node never form a contact with each
    // other.
    plate->node()->AddComponent<BoxCollider>();  // a second box of the same node
    // The overlapping crate and block are both solid and add nothing, so just the first pair is
    // heard, now staying.
    EXPECT_EQ(Step(), (Heard{"zone:Stay:button", "button:Stay:zone"}));
}

TEST_F(TriggerTest, ContactsArriveInCreationOrder) {
    BoxCollider* late = Listening("late piece", {5, 0}, false);
    Listening("button", {0, 0}, true);
    BoxCollider* early = Listening("early piece", {5, 0}, false);
    late->node()->SetPosition({0, 0});
    early->node()->SetPosition({0, 0});
    // Age decides, not the names or the moves: "late piece" was created first, then the button,
    // then "early piece". Pairs come in that order, and within a pair the older node hears first.
    EXPECT_EQ(Step(), (Heard{"late piece:Enter:button", "button:Enter:late piece",
                             "button:Enter:early piece", "early piece:Enter:button"}));
}

namespace {
// Switches the other side's node off as soon as a contact begins.
class Repeller : public Component {
  public:
    // Changes the scene in the middle of a contact round, so the physics step must cope with a
    // node going inactive between the two sides' calls.
    void OnTriggerEnter(Collider* other) override { other->node()->SetActive(false); }
};
}  // namespace

TEST_F(TriggerTest, HookThatSwitchesTheOtherSideOffEndsTheContactAtOnce) {
    BoxCollider* button = Listening("button", {0, 0}, true);
    // Added after the listener, so the button's enter is noted before the piece is switched off.
    button->node()->AddComponent<Repeller>();
    Listening("piece", {0, 0}, false);
    // The piece goes inactive before it hears of the contact, so it never does.
    EXPECT_EQ(Step(), (Heard{"button:Enter:piece", "button:Exit:piece"}));
    EXPECT_EQ(Step(), Heard{});
}

TEST_F(TriggerTest, SceneUnloadForgetsItsContactsQuietly) {
    engine.RegisterScene("next", 1, [](Scene&) {});
    Listening("button", {0, 0}, true);
    Listening("piece", {0, 0}, false);
    Step();
    heard.clear();
    // Loads at once and takes the old scene's nodes with it. Their contacts must be dropped
    // without any exit calls.
    engine.LoadSceneNow("next");
    EXPECT_EQ(heard, Heard{});
}

TEST_F(TriggerTest, OverlappingPairsListsSolidsThatOverlap) {
    Layers::Define(8, "Pieces");
    auto onPieces = [](BoxCollider* box) {
        box->node()->SetLayer(Layers::NameToLayer("Pieces"));
        return box;
    };
    BoxCollider* a = onPieces(Box("a", {0, 0}));
    BoxCollider* b = onPieces(Box("b", {0.5f, 0}));
    onPieces(Box("touching", {1.5f, 0}));            // touches b along an edge
    onPieces(Box("button", {0, 0}, kDevice, true));  // a trigger is no piece
    BoxCollider* c = onPieces(Box("c", {0, 0.25f}));
    Box("other layer", {0, 0});
    using Pairs = std::vector<std::pair<BoxCollider*, BoxCollider*>>;
    // Pairs come older first and in creation order. The button drops out as a trigger, "touching"
    // shares no area with b, and "other layer" is not in the mask.
    EXPECT_EQ(world.OverlappingPairs(Layers::GetMask({"Pieces"})), (Pairs{{a, b}, {a, c}, {b, c}}));
}

TEST_F(TriggerTest, OverlappingPairsWithOneSideOnAMaskSkipPairsOfTheOthers) {
    Layers::Define(8, "Pieces");
    Layers::Define(9, "Walls");
    auto on = [](const char* layer, BoxCollider* box) {
        box->node()->SetLayer(Layers::NameToLayer(layer));
        return box;
    };
    // Two groups far apart: w1, w2 and a overlap each other around x = 0, and b, w3 and c around x
    // = 10. The walls w1 and w2 are the one overlapping pair without a piece.
    BoxCollider* w1 = on("Walls", Box("w1", {0, 0}));
    BoxCollider* w2 = on("Walls", Box("w2", {0.5f, 0}));
    BoxCollider* a = on("Pieces", Box("a", {0, 0.5f}));
    BoxCollider* b = on("Pieces", Box("b", {10, 0}));
    BoxCollider* w3 = on("Walls", Box("w3", {10.5f, 0}));
    BoxCollider* c = on("Pieces", Box("c", {10.25f, 0.5f}));
    using Pairs = std::vector<std::pair<BoxCollider*, BoxCollider*>>;
    const std::uint32_t both = Layers::GetMask({"Pieces", "Walls"});
    // Every pair with a piece, each once and older first; the walls' own pair is not looked for.
    EXPECT_EQ(world.OverlappingPairs(both, Layers::GetMask({"Pieces"})),
              (Pairs{{w1, a}, {w2, a}, {b, w3}, {b, c}, {w3, c}}));
    // Without the second mask the walls' own pair is listed too, ahead of the rest because its
    // boxes are the oldest.
    EXPECT_EQ(world.OverlappingPairs(both),
              (Pairs{{w1, w2}, {w1, a}, {w2, a}, {b, w3}, {b, c}, {w3, c}}));
}
