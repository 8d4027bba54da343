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

TEST_F(PositionStoreTest, StagedFromTheMovedPiecesAloneAsIfPackedWhole) {
    ASSERT_TRUE(store_.Add(model_.Start(), 0, Direction::Right));
    ModelPosition current;
    store_.Unpack(0, current);
    // A block passes the others in rank order, another records sand; the places given may
    // repeat and may name a piece that did not move.
    ModelPosition moved = current;
    moved.pieces[0].cell = 3 * 7 + 5;
    moved.pieces[2].lastSand = 0;
    const std::vector<std::uint32_t> touched = {3, 0, 2, 0};
    EXPECT_FALSE(store_.Stage(0, current, touched));
    ASSERT_TRUE(store_.Stage(1, moved, touched));
    EXPECT_TRUE(store_.AddStaged(1, 0, Direction::Up));
    // Packed whole, from the start or from itself, it is found; the two red blocks trading
    // places, staged from the moved pieces, is the start again.
    EXPECT_FALSE(store_.Add(moved, 0, Direction::Down));
    store_.Unpack(1, current);
    EXPECT_FALSE(store_.Add(moved, 0, Direction::Down));
    store_.Unpack(0, current);
    ModelPosition swapped = current;
    std::swap(swapped.pieces[0].cell, swapped.pieces[1].cell);
    ASSERT_TRUE(store_.Stage(2, swapped, std::vector<std::uint32_t>{0, 1}));
    EXPECT_FALSE(store_.AddStaged(2, 0, Direction::Left));
    ModelPosition back;
    store_.Unpack(1, back);
    ASSERT_EQ(back.pieces.size(), moved.pieces.size());
    for (size_t i = 0; i < back.pieces.size(); ++i) {
        EXPECT_EQ(back.pieces[i].id, moved.pieces[i].id);
        EXPECT_EQ(back.pieces[i].cell, moved.pieces[i].cell);
        EXPECT_EQ(back.pieces[i].lastSand, moved.pieces[i].lastSand);
    }
}

}  // namespace
}  // namespace slidegate
