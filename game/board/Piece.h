// Piece.h: a board piece's identity: its id ("r@4,1", the character and its start cell) and
// kind, as the level file names it (the headless runner reports pieces by these), and what the
// level's pictures placed it as (what the renderer draws it as).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/BoardLegend.h"

namespace slidegate {

class Piece final : public sg::Component {
  public:
    std::string id;
    std::string kind;  // "Player", "Block", "WoodBlock", "Wall", "Door", ...
    int startCol = 0, startRow = 0;
    /// What the board picture placed; Nothing for a floor item.
    BoardPiece board = BoardPiece::Nothing;
    /// What the floor picture placed; Nothing for a piece of the board picture.
    FloorPiece floor = FloorPiece::Nothing;

    /// A swiped block, block or crate: a piece that slides or is pushed from its cell.
    bool Movable() const {
        return board == BoardPiece::Player || board == BoardPiece::Block ||
               board == BoardPiece::Crate;
    }

    /// Hides the piece's node and reports it ("hidden" in the trace).
    static void Hide(sg::Node* node);
    /// Reports a move of a piece from one world position to another ("move" in the trace);
    /// `kind` is "step", "snap" or "crate".
    static void TraceMove(sg::Node* node, sg::Vec3 from, sg::Vec3 to, const char* kind);
};

}  // namespace slidegate
