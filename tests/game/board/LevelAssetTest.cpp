// LevelAsset: every piece built carries what the board or floor picture placed it as, and every
// effect node what it shows and for which piece; what draws the board reads only these.
#include "game/board/LevelAsset.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/board/BoardEffect.h"
#include "game/board/BoardLegend.h"
#include "game/board/Piece.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;
using slidegate::scenetest::GameSceneFixture;

namespace {

struct LevelAssetTest : GameSceneFixture {};

}  // namespace

TEST_F(LevelAssetTest, EveryPieceKnowsWhatThePicturesPlacedItAs) {
    Play("every_piece");
    ASSERT_FALSE(HasFatalFailure());
    std::set<BoardPiece> board;
    std::set<FloorPiece> floor;
    for (auto* piece : Manager()->level->node()->GetComponentsInChildren<slidegate::Piece>(true)) {
        SCOPED_TRACE(piece->id);
        // A piece's id starts with its character: the one picture that placed it names it.
        const char symbol = piece->id.front();
        const bool floorItem = piece->node()->parent()->name == "Floor";
        EXPECT_EQ(piece->board, floorItem ? BoardPiece::Nothing : BoardLegend(symbol).piece);
        EXPECT_EQ(piece->floor, floorItem ? FloorLegend(symbol).piece : FloorPiece::Nothing);
        board.insert(piece->board);
        floor.insert(piece->floor);
    }
    using B = BoardPiece;
    using F = FloorPiece;
    EXPECT_EQ(board, (std::set{B::Nothing, B::Wall, B::Stone, B::Player, B::Block, B::Crate,
                               B::Door, B::Spike, B::Spring, B::LockDoor}));
    EXPECT_EQ(floor, (std::set{F::Nothing, F::Sand, F::Button}));
}

TEST_F(LevelAssetTest, EffectNodesSayWhatTheyShowAndForWhichPiece) {
    Play("every_piece");
    ASSERT_FALSE(HasFatalFailure());
    std::map<std::string, std::pair<BoardEffect::Shows, std::string>> found;
    for (auto* effect : Manager()->level->node()->GetComponentsInChildren<BoardEffect>(true)) {
        ASSERT_NE(effect->piece.get(), nullptr) << effect->node()->name;
        found[effect->node()->name] = {effect->shows, effect->piece->name};
    }
    const std::map<std::string, std::pair<BoardEffect::Shows, std::string>> expected = {
        {"P@1,1:impact", {BoardEffect::Shows::Impact, "P@1,1"}},
        {"r@3,1:impact", {BoardEffect::Shows::Impact, "r@3,1"}},
        {"r@3,1:hammer", {BoardEffect::Shows::HammerStrike, "r@3,1"}},
    };
    EXPECT_EQ(found, expected);
}
