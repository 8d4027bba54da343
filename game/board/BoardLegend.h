// BoardLegend.h: the characters of a level file's board and floor pictures and what each one
// places: the one table that the level reader, the level builder, the solver's model and the
// renderer read them from.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/board/Direction.h"

namespace slidegate {

/// What a board character stands for.
enum class BoardPiece {
    Nothing,  ///< no cell: outside the playing area
    Wall,
    Stone,  ///< a wall the hammer can break
    Floor,
    Player,  ///< the swiped block
    Block,   ///< a coloured block that must leave through a door
    Crate,
    Door,
    Spike,
    Spring,
    LockDoor,
    Unknown,  ///< a character the format does not have
};

/// How a board cell takes part in a slide.
enum class CellRole {
    Closed,  ///< wall, stone, nothing: no piece is ever in it
    Stop,    ///< door, spike, lock door: a slide into it ends there
    Spring,  ///< turns a slide into its own direction
    Free,    ///< floor, and the pieces that move (they leave the cell open behind them)
};

struct BoardChar {
    char symbol = 0;
    BoardPiece piece = BoardPiece::Unknown;
    CellRole role = CellRole::Closed;
    std::string_view kind;            ///< the kind of the piece it places; "" when it places none
    std::string_view tag;             ///< the tag of that piece's node
    int layer = 0;                    ///< that node's physics layer (BoardLayers)
    std::string_view skin;            ///< a block's colour
    std::optional<Direction> facing;  ///< where a spring turns a slide
};

/// What a floor character stands for.
enum class FloorPiece { Plain, Sand, Button, Nothing, Unknown };

struct FloorChar {
    char symbol = 0;
    FloorPiece piece = FloorPiece::Unknown;
    std::string_view kind;  ///< the kind of the floor item it places; "" when it places none
    std::string_view tag;
    int layer = 0;
};

/// The board character's entry; an unknown character reads as a closed cell of `Unknown`.
const BoardChar& BoardLegend(char symbol);
/// The floor character's entry; an unknown character reads as `Unknown`.
const FloorChar& FloorLegend(char symbol);
/// Every board character, then every floor character, in the table's order.
std::span<const BoardChar> BoardChars();
std::span<const FloorChar> FloorChars();

/// The board character of a piece that has one: the first of the table's when it has several
/// (a block of each colour, a spring of each direction).
char BoardSymbol(BoardPiece piece);
/// The spring turning slides toward `facing`.
char SpringSymbol(Direction facing);
/// The block character of a colour; 0 for a colour no character has.
char BlockSymbol(std::string_view skin);
char FloorSymbol(FloorPiece piece);
/// All board (floor) characters, as one string in the table's order.
std::string BoardSymbols();
std::string FloorSymbols();

}  // namespace slidegate
