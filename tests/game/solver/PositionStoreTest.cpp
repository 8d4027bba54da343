// The position store: positions staged from the one last unpacked are told apart and found
// again exactly as positions packed from scratch.
#include "game/solver/PositionStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/LevelFile.h"
#include "game/solver/BoardModel.h"

namespace slidegate {
namespace {

// Two blocks of one colour (interchangeable), a colourless one, the swiped block and sand.
constexpr const char* kLevel = R"({"format":1,"timeCountDown":60,
    "board":["#######","#P.r.rD","#..r..#","#.....#","#######"],
    "floor":[".......","....~..",".......",".......","......."],
    "pieces":{"3,2":{"skin":""}}})";

class PositionStoreTest : public ::testing::Test {
  protected:
    PositionStoreTest()
        : level_(*ParseLevelFile(kLevel, "store.json").level),
          model_(level_),
          store_(model_, model_.Start(), 100, std::size_t{1} << 20) {}

    LevelFile level_;
    BoardModel model_;
    PositionStore store_;
};

TEST_F(PositionStoreTest, StagedFromTheLastUnpackedAsIfPackedWhole) {
    ASSERT_TRUE(store_.Add(model_.Start(), 0, Direction::Right));
    ModelPosition current;
    store_.Unpack(0, current);
    ASSERT_EQ(current.pieces.size(), model_.Start().pieces.size());
    for (size_t i = 0; i < current.pieces.size(); ++i) {
        EXPECT_EQ(current.pieces[i].id, model_.Start().pieces[i].id);
        EXPECT_EQ(current.pieces[i].cell, model_.Start().pieces[i].cell);
    }
    // Unchanged: nothing to stage.
    EXPECT_FALSE(store_.Stage(0, current));

    ASSERT_EQ(current.pieces[2].kind, PieceKind::Block);
    ASSERT_TRUE(current.pieces[2].colourless);
    // The two red blocks trade places: the rules cannot tell it from the start.
    ModelPosition swapped = current;
    std::swap(swapped.pieces[0].cell, swapped.pieces[1].cell);
    ASSERT_TRUE(store_.Stage(1, swapped));
    EXPECT_FALSE(store_.AddStaged(1, 0, Direction::Up));

    // A block moves past the others in rank order and records sand; another leaves.
    ModelPosition moved = current;
    moved.pieces[0].cell = 3 * 7 + 5;
    moved.pieces[2].lastSand = 0;
    ModelPosition fewer = current;
    fewer.pieces.erase(fewer.pieces.begin() + 1);
    for (const ModelPosition* position : {&moved, &fewer}) {
        store_.Unpack(0, current);
        ASSERT_TRUE(store_.Stage(2, *position));
        EXPECT_TRUE(store_.AddStaged(2, 0, Direction::Left));
        // Met again from itself or from the start, it is the same position.
        store_.Unpack(store_.size() - 1, current);
        EXPECT_FALSE(store_.Add(*position, 0, Direction::Down));
        store_.Unpack(0, current);
        EXPECT_FALSE(store_.Add(*position, 0, Direction::Down));
        // Packed whole by a store that has unpacked nothing, then staged from the start.
        PositionStore whole(model_, model_.Start(), 100, std::size_t{1} << 20);
        whole.Add(model_.Start(), 0, Direction::Right);
        EXPECT_TRUE(whole.Add(*position, 0, Direction::Right));
        whole.Unpack(0, current);
        ASSERT_TRUE(whole.Stage(3, *position));
        EXPECT_FALSE(whole.AddStaged(3, 0, Direction::Right));
        ModelPosition back;
        store_.Unpack(store_.size() - 1, back);
        ASSERT_EQ(back.pieces.size(), position->pieces.size());
        for (size_t i = 0; i < back.pieces.size(); ++i) {
            EXPECT_EQ(back.pieces[i].id, position->pieces[i].id);
            EXPECT_EQ(back.pieces[i].cell, position->pieces[i].cell);
            EXPECT_EQ(back.pieces[i].lastSand, position->pieces[i].lastSand);
        }
    }
}

TEST_F(PositionStoreTest, StagedFromTheChangedPiecesAloneAsIfPackedWhole) {
    ASSERT_TRUE(store_.Add(model_.Start(), 0, Direction::Right));
    ModelPosition current;
    store_.Unpack(0, current);
    auto change = [&current](std::uint32_t at) {
        return PieceChange{at, false, current.pieces[at]};
    };
    // Changes that change nothing stage nothing.
    EXPECT_FALSE(store_.Stage(0, std::vector{change(3), change(0)}));
    // A block passes the others in rank order, another records sand; a change may name a
    // piece that did not move.
    ModelPosition moved = current;
    moved.pieces[0].cell = 3 * 7 + 5;
    moved.pieces[2].lastSand = 0;
    std::vector changes = {change(3), change(0), change(2)};
    changes[1].piece.cell = moved.pieces[0].cell;
    changes[2].piece.lastSand = 0;
    ASSERT_TRUE(store_.Stage(1, changes));
    EXPECT_TRUE(store_.AddStaged(1, 0, Direction::Up));
    // A piece leaves while another moves.
    ModelPosition fewer = moved;
    fewer.pieces.erase(fewer.pieces.begin() + 1);
    std::vector leaving = {change(0), change(1), change(2)};
    leaving[0].piece.cell = moved.pieces[0].cell;
    leaving[1].gone = true;
    leaving[2].piece.lastSand = 0;
    ASSERT_TRUE(store_.Stage(2, leaving));
    EXPECT_TRUE(store_.AddStaged(2, 0, Direction::Down));
    // Packed whole, from the start or from itself, each is found; the two red blocks trading
    // places, staged from the changed pieces, is the start again.
    for (const ModelPosition* position : {&moved, &fewer}) {
        EXPECT_FALSE(store_.Add(*position, 0, Direction::Down));
        store_.Unpack(position == &moved ? 1 : 2, current);
        EXPECT_FALSE(store_.Add(*position, 0, Direction::Down));
        store_.Unpack(0, current);
    }
    std::vector swapped = {change(0), change(1)};
    std::swap(swapped[0].piece.cell, swapped[1].piece.cell);
    ASSERT_TRUE(store_.Stage(3, swapped));
    EXPECT_FALSE(store_.AddStaged(3, 0, Direction::Left));
    for (const auto& [index, position] : {std::pair{1, &moved}, std::pair{2, &fewer}}) {
        ModelPosition back;
        store_.Unpack(static_cast<std::size_t>(index), back);
        ASSERT_EQ(back.pieces.size(), position->pieces.size());
        for (size_t i = 0; i < back.pieces.size(); ++i) {
            EXPECT_EQ(back.pieces[i].id, position->pieces[i].id);
            EXPECT_EQ(back.pieces[i].cell, position->pieces[i].cell);
            EXPECT_EQ(back.pieces[i].lastSand, position->pieces[i].lastSand);
        }
    }
}

}  // namespace
}  // namespace slidegate
