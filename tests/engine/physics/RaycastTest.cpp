// Ray casts and point queries: distances, the tie rule, masks, membership and moving nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/Layers.h"
#include "tests/engine/physics/BoardFixture.h"

using namespace sg;

namespace {

using RaycastTest = BoardFixture;

// Reduces hits to the names of their nodes and keeps their order, so one comparison checks both
// which boxes were met and in what sequence. It reads through each collider, so the nodes must
// still exist when it is called.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits)
        names.push_back(hit.collider->node()->name);
    return names;
}

const Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

}  // namespace

TEST_F(RaycastTest, OriginInsideABoxMeetsItAtDistanceZero) {
    BoxCollider* box = Box("piece", {2, 2});  // covers [1.5, 2.5] on both axes
    struct Case {
        const char* where;
        Vec2 origin, direction;
    };
    // Edges and corners belong to the box, so an origin on the border counts as inside even when
    // the ray points away. The border values 1.5 and 2.5 are exact in a float, so no tolerance is
    // needed here.
    const Case cases[] = {
        {"centre, pointing away", {2, 2}, kLeft},
        {"on the right edge, pointing out", {2.5f, 2}, kRight},
        {"on the top edge, pointing out", {2, 2.5f}, kUp},
        {"on a corner", {1.5f, 1.5f}, kDown},
        {"inside, diagonal", {2.2f, 1.9f}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // From the centre the nearest edge is 0.5 away, so a ray of 0.25 never gets to one. The
        // hit can come from nothing but the origin lying inside the box.
        const RaycastHit hit = world.Raycast(c.origin, c.direction, 0.25f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider, box);
        EXPECT_EQ(hit.distance, 0);
        EXPECT_EQ(hit.point, c.origin);
    }
}

TEST_F(RaycastTest, HalfCellRayFromACellCentreMeetsTheNeighbour) {
    // Both ways the board may sit on the grid: cell centres on whole or on half numbers.
    for (const Vec2 from : {Vec2{4, 4}, Vec2{4.5f, 4.5f}, Vec2{-3.3f, 7.7f}}) {
        for (const Vec2 dir : {kRight, kLeft, kUp, kDown}) {
            SCOPED_TRACE("from (" + std::to_string(from.x) + ", " + std::to_string(from.y) +
                         ") towards (" + std::to_string(dir.x) + ", " + std::to_string(dir.y) +
                         ")");
            Box("neighbour", from + dir);
            // The ray ends just on the neighbour's near face: from (4, 4) to the right, the
            // neighbour at (5, 4) begins at 4.5. From -3.3 or 7.7 neither end is exact in a float,
            // so the cast has to allow for rounding there.
            const RaycastHit hit = Physics::Raycast(from, dir, 0.5f);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit.distance, 0.5f, 1e-5f);
            EXPECT_NEAR(hit.point.x, (from + dir * 0.5f).x, 1e-5f);
            EXPECT_NEAR(hit.point.y, (from + dir * 0.5f).y, 1e-5f);
            // 0.49 stops a hundredth before the face, far more than rounding can account for, so
            // the tolerance must not stretch this far.
            EXPECT_FALSE(Physics::Raycast(from, dir, 0.49f)) << "a shorter ray falls short";
            Destroy(hit.collider->node());
            // A destroyed node is removed in the course of a frame, not by the call to Destroy, so
            // a frame has to run before the next neighbour is placed.
            engine.Frame(1.0 / 60);
        }
    }
}

TEST_F(RaycastTest, AllHitsComeNearestFirstAndTiesGoPieceDeviceFloorItem) {
    // Created in the reverse of the order the tie rule puts them in.
    Box("far", {6, 0});
    Box("floor item", {3, 0}, kFloorItem, true);
    Box("device", {3, 0}, kDevice, true);
    Box("piece", {3, 0}, kPiece);
    Box("second piece", {3, 0}, kPiece);  // same order as "piece": the older one first
    // Created last but met first: its face is 0.5 from the origin, against 2.5 for the four boxes
    // at x = 3 and 5.5 for "far". Distance decides before query order, and query order before age.
    Box("near", {1, 0});
    EXPECT_EQ(
        Names(world.RaycastAll({0, 0}, kRight, 10, kDefaultRaycastLayers)),
        (std::vector<std::string>{"near", "piece", "second piece", "device", "floor item", "far"}));
    // From x = 2 the box "near", which ends at 1.5, lies behind the ray. The four boxes at x = 3
    // are all 0.5 ahead, so a single cast must pick by the same tie rule as the full list.
    EXPECT_EQ(world.Raycast({2, 0}, kRight, 10).collider->node()->name, "piece");
    EXPECT_EQ(world.OverlapPoint({3, 0})->node()->name, "piece");
    // Distances a rounding error apart are still a tie.
    Box("nudged piece", {7 - 2e-6f, 5}, kFloorItem);
    // Seen from x = 5 the nudged box is about 1.499998 away and this one 1.5. The floor item is
    // nearer by 2e-6, yet the device wins because its query order is lower.
    Box("device beside", {7, 5}, kDevice);
    EXPECT_EQ(world.Raycast({5, 5}, kRight, 5).collider->node()->name, "device beside");
}

TEST_F(RaycastTest, ProbingPieceMeetsItselfFirstThenWhatIsAhead) {
    Box("mover", {0, 0});
    Box("wall", {1, 0});
    // The origin is the mover's own centre, so the mover is met at distance 0 and comes first.
    // Code that probes from a piece has to pass over that entry to find what is ahead, here a wall
    // whose face is just at the end of the ray.
    const auto hits = Physics::RaycastAll({0, 0}, kRight, 0.5f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"mover", "wall"}));
    EXPECT_FLOAT_EQ(hits[1].distance, 0.5f);
}

TEST_F(RaycastTest, MasksChooseTheLayersSeen) {
    Layers::Define(8, "Pieces");
    Layers::Define(9, "Devices");
    // The layer must be defined before this lookup, since an unknown name gives -1.
    Box("piece", {1, 0})->node()->SetLayer(Layers::NameToLayer("Pieces"));
    Box("device", {2, 0})->node()->SetLayer(Layers::NameToLayer("Devices"));
    Box("ignored", {3, 0})->node()->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    Box("plain", {4, 0});
    struct Case {
        const char* what;
        std::uint32_t mask;
        std::vector<std::string> seen;
    };
    // The boxes stand at x = 1, 2, 3 and 4, so each list of names is in order of distance. Mask 0
    // sees nothing, and ~0u also sees layer 2, which the default mask leaves out.
    const Case cases[] = {
        {"default layers", kDefaultRaycastLayers, {"piece", "device", "plain"}},
        {"pieces only", Layers::GetMask({"Pieces"}), {"piece"}},
        {"devices and ignored",
         Layers::GetMask({"Devices", "Ignore Raycast"}),
         {"device", "ignored"}},
        {"nothing", 0, {}},
        {"everything", ~0u, {"piece", "device", "ignored", "plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(world.RaycastAll({0, 0}, kRight, 10, c.mask)), c.seen);
    }
    // The point is the centre of "ignored". Its neighbours end at 2.5 and begin at 3.5, so no
    // other box can answer.
    EXPECT_EQ(world.OverlapPoint({3, 0}), nullptr) << "Ignore Raycast is not seen by default";
}

TEST_F(RaycastTest, SwitchedOffCollidersAreNotHitUntilSwitchedOnAgain) {
    struct Case {
        const char* how;
        void (*off)(BoxCollider&);
        void (*on)(BoxCollider&);
    };
    // The three ways work at different levels: the collider, its node, and the node's parent. In
    // the last one the node is not switched off itself, so the query has to respect an inactive
    // ancestor. The lambdas capture nothing, which lets them turn into plain function pointers.
    const Case cases[] = {
        {"collider disabled", [](BoxCollider& c) { c.SetEnabled(false); },
         [](BoxCollider& c) { c.SetEnabled(true); }},
        {"node inactive", [](BoxCollider& c) { c.node()->SetActive(false); },
         [](BoxCollider& c) { c.node()->SetActive(true); }},
        {"parent inactive", [](BoxCollider& c) { c.node()->parent()->SetActive(false); },
         [](BoxCollider& c) { c.node()->parent()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Node* group = engine.activeScene().CreateRoot("group");
        Node* node = group->CreateChild("piece");
        node->SetPosition({1, 0});
        auto* box = node->AddComponent<BoxCollider>();
        // A hit before the switch shows that the later miss comes from switching off and not from
        // a badly placed box.
        ASSERT_EQ(world.Raycast({0, 0}, kRight, 1).collider, box);
        c.off(*box);
        // No frame runs between the switch and the query, so both switching off and switching on
        // must take effect at once.
        EXPECT_FALSE(world.Raycast({0, 0}, kRight, 1));
        EXPECT_EQ(world.OverlapPoint({1, 0}), nullptr);
        c.on(*box);
        EXPECT_EQ(world.Raycast({0, 0}, kRight, 1).collider, box);
        Destroy(group);
        engine.Frame(1.0 / 60);
    }
}

TEST_F(RaycastTest, DestroyedCollidersAreNeverHit) {
    BoxCollider* piece = Box("piece", {1, 0});
    Node* holder = engine.activeScene().CreateRoot("holder");
    holder->SetPosition({2, 0});
    // Destroys just the component. The holder node lives on, so this covers a box that goes
    // without its node, while the next line destroys a whole node.
    Destroy(holder->AddComponent<BoxCollider>());
    Destroy(piece->node());
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(world.RaycastAll({0, 0}, kRight, 10).empty());
}

TEST_F(RaycastTest, MovedNodeIsFoundAtItsNewPlace) {
    Node* board = engine.activeScene().CreateRoot("board");
    Node* node = board->CreateChild("piece");
    auto* box = node->AddComponent<BoxCollider>();
    // Querying before the first move matters: whatever place the world may have noted for the box
    // has to be brought up to date by the moves below.
    ASSERT_EQ(world.OverlapPoint({0, 0}), box);

    node->SetPosition({5, 0});
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
    // The box now covers 4.5 to 5.5 in x, so a ray of 4.5 just reaches it.
    EXPECT_EQ(world.Raycast({0, 0}, kRight, 4.5f).collider, box);

    board->SetPosition({0, 10});  // an ancestor moving moves the box too
    EXPECT_FALSE(world.Raycast({0, 0}, kRight, 10));
    // The child keeps its place relative to the board: (5, 0) under a board at (0, 10) is (5, 10)
    // in the world.
    EXPECT_EQ(world.OverlapPoint({5, 10}), box);

    board->SetLocalScale({3, 3, 1});  // now 3 cells wide, centred on (15, 10)
    // The child's local (5, 0) scales to (15, 0) and the board adds (0, 10). Half a width is now
    // 1.5, so the box covers 13.5 to 16.5 and 8.5 to 11.5, and this point lies just inside its
    // corner.
    EXPECT_EQ(world.OverlapPoint({16.4f, 11.4f}), box);
}

TEST_F(RaycastTest, ZeroDirectionAsksOnlyForTheOrigin) {
    BoxCollider* box = Box("piece", {1, 0});
    // A zero vector cannot be normalised, so it needs handling of its own: the cast turns into a
    // point test and the length of 5 plays no part.
    const RaycastHit inside = world.Raycast({1.2f, 0.1f}, {0, 0}, 5);
    EXPECT_EQ(inside.collider, box);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}, 5)) << "nothing reaches out from the origin";
}

TEST_F(RaycastTest, DirectionIsNormalised) {
    Box("piece", {3, 0});
    // The length is in world units, whatever the length of the direction. The face is 2.5 away,
    // and the distance must come back as 2.5, not as the 0.25 that would count in steps of (10,
    // 0).
    const RaycastHit hit = world.Raycast({0, 0}, {10, 0}, 2.5f);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_FLOAT_EQ(hit.point.x, 2.5f);
}

TEST_F(RaycastTest, DiagonalRayMeetsTheBoxItCrosses) {
    BoxCollider* box = Box("piece", {3, 3});
    const RaycastHit hit = world.Raycast({0, 0}, {1, 1}, 10);
    ASSERT_EQ(hit.collider, box);
    // The ray enters at the corner (2.5, 2.5) of a box covering 2.5 to 3.5, which is 2.5 along
    // each axis and about 3.54 along the ray.
    EXPECT_NEAR(hit.distance, 2.5f * std::sqrt(2.0f), 1e-4f);
    // Passing a corner exactly meets it; passing beside it does not.
    EXPECT_EQ(world.Raycast({0, 5}, {1, -1}, 10).collider, box);
    // Points on this ray add up to 4.9, while the nearest corner (2.5, 2.5) adds up to 5, so it
    // slips past below the box.
    EXPECT_FALSE(world.Raycast({0, 4.9f}, {1, -1}, 10));
}

TEST_F(RaycastTest, BoxFollowsOffsetAndScaleButNotRotation) {
    Node* parent = engine.activeScene().CreateRoot("parent");
    parent->SetLocalScale({-2, 2, 1});  // mirrored: the offset flips with it
    parent->SetPosition({10, 0});
    Node* node = parent->CreateChild("piece");
    node->SetLocalEulerAngles({0, 0, 30});
    auto* box = node->AddComponent<BoxCollider>();
    box->size = {1, 0.5f};
    box->offset = {1, 0};
    // The offset of 1 is scaled by -2, which puts the centre at 10 - 2 = 8. The size becomes 2 by
    // 1 and stays positive despite the mirroring, so the box runs from 7 to 9 and from -0.5 to
    // 0.5. The node's 30 degrees change nothing.
    EXPECT_EQ(box->WorldBounds(), (Rect{7, -0.5f, 2, 1}));
    EXPECT_EQ(world.OverlapPoint({7.1f, 0.4f}), box);
    // The node's own position is outside its box, which ends at 9.
    EXPECT_EQ(world.OverlapPoint({10, 0}), nullptr);
}

TEST_F(RaycastTest, RaysSeeTriggers) {
    BoxCollider* button = Box("button", {2, 0}, kDevice, true);
    EXPECT_EQ(world.Raycast({0, 0}, kRight, 2).collider, button);
}

TEST_F(RaycastTest, OverlapPointIncludesEdgesAndMissesOutside) {
    BoxCollider* box = Box("piece", {0, 0});
    EXPECT_EQ(world.OverlapPoint({0.5f, 0.5f}), box);
    EXPECT_EQ(world.OverlapPoint({-0.5f, 0}), box);
    EXPECT_EQ(world.OverlapPoint({0.51f, 0}), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({0, -0.5f}), box);
}

TEST_F(RaycastTest, LongRaysOverABigBoardFindTheFirstPieceInTheirWay) {
    // A 120 x 120 board with about a fifth of its cells taken; every row and column is swept
    // from outside the board in both directions and must stop at its first taken cell.
    constexpr int kSize = 120;
    // GoogleTest's seed is 0 unless tests are shuffled, so a plain run uses 7 and builds the same
    // board each time. The trace below prints the seed, so that a failing board can be built
    // again.
    const unsigned seed = ::testing::UnitTest::GetInstance()->random_seed() + 7u;
    SCOPED_TRACE("board seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Indexed as board[x][y]. Cells start as null, which stands for an empty cell.
    std::vector<std::vector<BoxCollider*>> board(kSize, std::vector<BoxCollider*>(kSize));
    Node* root = engine.activeScene().CreateRoot("board");
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            if (random() % 5 == 0) {
                Node* node = root->CreateChild("cell");
                node->SetPosition({static_cast<float>(x), static_cast<float>(y)});
                board[x][y] = node->AddComponent<BoxCollider>();
            }
    constexpr float kFar = 1000;
    for (int line = 0; line < kSize; ++line) {
        const float at = static_cast<float>(line);
        struct Sweep {
            Vec2 origin, direction;
            int step;
        };
        // The order matters to the code below: the first two sweeps run along a row and the last
        // two along a column, and even ones go up the axis while odd ones come down it. Each
        // starts well outside the outermost boxes.
        const Sweep sweeps[] = {{{-5, at}, kRight, 1},
                                {{kSize + 5.f, at}, kLeft, -1},
                                {{at, -5}, kUp, 1},
                                {{at, kSize + 5.f}, kDown, -1}};
        for (int s = 0; s < 4; ++s) {
            const Sweep& sweep = sweeps[s];
            BoxCollider* expected = nullptr;
            // Walks the cells from the side where the ray enters and stops at the first one taken.
            // In an empty line this stays null, which is also the collider of a miss.
            for (int i = sweep.step > 0 ? 0 : kSize - 1; !expected && i >= 0 && i < kSize;
                 i += sweep.step)
                expected = s < 2 ? board[i][line] : board[line][i];
            // Sweeps 0 and 2 use a long finite ray, 1 and 3 an infinite one, so that infinity is
            // shown to give sound results too.
            const float length = s % 2 == 0 ? kFar : std::numeric_limits<float>::infinity();
            EXPECT_EQ(world.Raycast(sweep.origin, sweep.direction, length).collider, expected)
                << "line " << line << ", sweep " << s;
        }
    }
    // Clear a corridor along the main diagonal and put one piece far along it; the ray runs
    // exactly through the corners of the cells beside the corridor, which are empty too.
    for (int x = 0; x < kSize; ++x)
        for (int y = std::max(0, x - 1); y <= std::min(kSize - 1, x + 1); ++y)
            if (board[x][y]) board[x][y]->SetEnabled(false);
    // A node of its own, because cell (100, 100) may have been empty, and if it was taken its box
    // has just been disabled.
    Node* target = root->CreateChild("target");
    target->SetPosition({100, 100});
    auto* targetBox = target->AddComponent<BoxCollider>();
    const RaycastHit hit = world.Raycast({-0.5f, -0.5f}, {1, 1}, kFar);
    EXPECT_EQ(hit.collider, targetBox);
    // The ray starts at -0.5 and the target's corner is at 99.5, so it travels 100 along each
    // axis, about 141.42 in all.
    EXPECT_NEAR(hit.distance, 100 * std::sqrt(2.0f), 1e-3f);
}
