// ModelAgreement.cpp: the solver model's resting board compared with the game's, piece by piece.
#include "app/headless/ModelAgreement.h"

#include <algorithm>

#include "game/board/BoardLegend.h"

namespace slidegate {
namespace {

/// What the level builder places for a piece of the model.
BoardPiece PlacedAs(PieceKind kind) {
    switch (kind) {
        case PieceKind::Player:
            return BoardPiece::Player;
        case PieceKind::Block:
            return BoardPiece::Block;
        case PieceKind::Crate:
            return BoardPiece::Crate;
    }
    // Reached only by a value outside the three kinds. Unknown matches none of the movable pieces,
    // so the kind check in CompareWithGame then reports the piece.
    return BoardPiece::Unknown;
}

/// A piece's kind as the game names it: "Player", "Block", "WoodBlock".
std::string KindName(BoardPiece piece) {
    return std::string(BoardLegend(BoardSymbol(piece)).kind);
}

std::string CellName(int col, int row) {
    return std::to_string(col) + "," + std::to_string(row);
}

}  // namespace

// Checks run from coarse to fine and the first difference is returned: an overlap, the kind of
// outcome, then, for a resting board only, the block count, each piece and the lock doors.
std::string CompareWithGame(const SwipeOutcome& model, const BoardRest& game,
                            const BoardModel& board) {
    // Pieces that have left the board are passed over, since where they stopped no longer matters.
    const bool offGrid = std::any_of(game.pieces.begin(), game.pieces.end(),
                                     [](const RestingPiece& p) { return p.active && !p.onGrid; });
    // Several flags can hold at once, so the order picks the one reported: a board that ran out of
    // time with a piece between cells reads as never coming to rest.
    const std::string found = game.dead          ? "a death"
                              : game.won         ? "a win"
                              : !game.settled    ? "a board that never comes to rest"
                              : game.inputHalted ? "input halted"
                              : offGrid          ? "a piece between two cells"
                                                 : "a resting board";
    // Gives an empty string when the game shows what the model says, which is also this function's
    // own sign of agreement, so the cases below can return it directly.
    auto expect = [&](bool ok, const char* what) {
        return ok ? std::string()
                  : std::string("the model says ") + what + ", the game shows " + found;
    };
    // Tested before the model's result, because no outcome, not even a timing-dependent one,
    // excuses two solid pieces in one place.
    if (game.overlap) return "two pieces overlapped in the game";
    switch (model.result) {
        case SwipeResult::TimingDependent:
            // The model cannot tell the outcome, but every outcome rests on cells.
            return offGrid && !game.dead && !game.won
                       ? "the model says timing-dependent, the game shows " + found
                       : "";
        case SwipeResult::Dead:
            return expect(game.dead, "a death");
        case SwipeResult::Won:
            return expect(game.won, "a win");
        // The game shows an endless slide only by running out of the time given to
        // HeadlessPlay::Swipe, so that limit must be longer than any slide that does end.
        case SwipeResult::Endless:
            return expect(!game.settled && !game.dead && !game.won, "an endless slide");
        case SwipeResult::Stuck:
            return expect(game.inputHalted && !game.dead && !game.won, "input halted");
        case SwipeResult::Rest:
            break;
    }
    // The cell comparisons below need a live board with its pieces on cells. After a restarted
    // level, for instance, RestOf returns no pieces at all.
    if (std::string e =
            expect(!game.dead && !game.won && game.settled && !game.inputHalted && !offGrid,
                   "a resting board");
        !e.empty())
        return e;
    if (model.blocksLeft != game.blocksLeft)
        return "the model leaves " + std::to_string(model.blocksLeft) + " blocks, the game " +
               std::to_string(game.blocksLeft);
    // Marks the pieces the model still has, by index in the game's list, so the second loop can
    // find those only the game kept.
    std::vector<bool> onBoard(game.pieces.size(), false);
    for (const ModelPiece& piece : model.position.pieces) {
        // A model piece's id is its index in the game's list, so both sides must number pieces in
        // the same order. This test guards the two index uses below.
        if (piece.id >= game.pieces.size())
            return "the game has no piece #" + std::to_string(piece.id);
        const RestingPiece& real = game.pieces[piece.id];
        onBoard[piece.id] = true;
        // Cells are numbered row by row: on a board 7 columns wide, cell 17 is column 3, row 2.
        const int col = piece.cell % board.cols(), row = piece.cell / board.cols();
        if (real.board != PlacedAs(piece.kind))
            return real.id + " is a " + KindName(real.board) + " in the game, a " +
                   KindName(PlacedAs(piece.kind)) + " in the model";
        // Tested before the cell, so a piece that is gone is reported as gone and not by stale
        // coordinates.
        if (!real.active)
            return real.id + ": the model has it at " + CellName(col, row) +
                   ", the game took it off the board";
        if (real.col != col || real.row != row)
            return real.id + ": the model has it at " + CellName(col, row) + ", the game at " +
                   CellName(real.col, real.row);
    }
    // The other direction: pieces the model no longer lists must be inactive in the game too.
    for (size_t i = 0; i < game.pieces.size(); ++i)
        if (!onBoard[i] && game.pieces[i].active)
            return game.pieces[i].id + ": the model took it off the board, the game has it at " +
                   CellName(game.pieces[i].col, game.pieces[i].row);
    // The doors' state is worked out from the model's position. Doors are paired by index, so both
    // lists must keep the same order; the message counts from 1.
    const std::vector<bool> open = board.OpenLockDoors(model.position);
    for (size_t i = 0; i < open.size() && i < game.openLocks.size(); ++i)
        if (open[i] != game.openLocks[i])
            return "lock door " + std::to_string(i + 1) + " is " + (open[i] ? "open" : "closed") +
                   " in the model, " + (game.openLocks[i] ? "open" : "closed") + " in the game";
    // Comes after the loop, which stops at the shorter list, so a door that differs is named
    // before a mere difference in count.
    if (open.size() != game.openLocks.size()) return "the game has another count of lock doors";
    return "";
}

}  // namespace slidegate
