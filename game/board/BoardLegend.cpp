// BoardLegend.cpp: the table of board and floor characters, and the look-ups into it.
#include "game/board/BoardLegend.h"

#include <array>

#include "game/board/BoardLayers.h"

namespace slidegate {
namespace {

using P = BoardPiece;
using R = CellRole;
using L = BoardLayers;

// Coloured blocks differ only in character and skin. Their role is Free because a block can slide
// away and leave its cell open.
constexpr BoardChar Block(char symbol, std::string_view skin) {
    return {symbol, P::Block, R::Free, "Block", "Block", L::Block, skin, std::nullopt};
}

// Springs share the Device layer and differ only in `facing`, the field SpringSymbol searches by.
constexpr BoardChar Spring(char symbol, Direction facing) {
    return {symbol, P::Spring, R::Spring, "Spring", "Spring", L::Device, "", facing};
}

// The order is the format's: messages list the colours in it, and a piece's own id starts
// with its character.
constexpr std::array kBoard{
    BoardChar{'#', P::Wall, R::Closed, "Wall", "Wall", L::Wall, "", std::nullopt},
    BoardChar{'O', P::Stone, R::Closed, "Stone", "Wall", L::Wall, "", std::nullopt},
    BoardChar{'.', P::Floor, R::Free, "", "", 0, "", std::nullopt},
    BoardChar{' ', P::Nothing, R::Closed, "", "", 0, "", std::nullopt},
    BoardChar{'P', P::Player, R::Free, "Player", "Player", L::Player, "", std::nullopt},
    Block('r', "red"),
    Block('g', "green"),
    Block('b', "blue"),
    Block('y', "yellow"),
    Block('p', "purple"),
    Block('o', "orange"),
    Block('c', "cyan"),
    Block('k', "pink"),
    BoardChar{'D', P::Door, R::Stop, "Door", "Door", L::Door, "", std::nullopt},
    BoardChar{'W', P::Crate, R::Free, "WoodBlock", "WoodBlock", L::Wood, "", std::nullopt},
    Spring('^', Direction::Up),
    Spring('>', Direction::Right),
    Spring('v', Direction::Down),
    Spring('<', Direction::Left),
    BoardChar{'X', P::Spike, R::Stop, "Spike", "Spike", L::Device, "", std::nullopt},
    // The lock door's own node holds neither box: its children carry the wall and the door.
    BoardChar{'L', P::LockDoor, R::Stop, "LockDoor", "", L::Wall, "", std::nullopt},
};

// '.' and ' ' are also in the board table with other meanings, so a character must be looked up in
// the table of the picture it came from.
constexpr std::array kFloor{
    FloorChar{'.', FloorPiece::Plain, "", "", 0},
    FloorChar{'~', FloorPiece::Sand, "Sand", "Sand", L::Sand},
    FloorChar{'_', FloorPiece::Button, "Button", "", L::Button},
    FloorChar{' ', FloorPiece::Nothing, "", "", 0},
};

// Built from the defaults: symbol 0, piece Unknown and, for the board, role Closed. Being static,
// they can be returned by reference.
constexpr BoardChar kUnknownBoard{};
constexpr FloorChar kUnknownFloor{};

}  // namespace

// Callers recognise a bad character by `piece == Unknown`, not by a null: 'q' gives a closed cell
// that places nothing.
const BoardChar& BoardLegend(char symbol) {
    for (const BoardChar& entry : kBoard)
        if (entry.symbol == symbol) return entry;
    return kUnknownBoard;
}

const FloorChar& FloorLegend(char symbol) {
    for (const FloorChar& entry : kFloor)
        if (entry.symbol == symbol) return entry;
    return kUnknownFloor;
}

std::span<const BoardChar> BoardChars() {
    return kBoard;
}

std::span<const FloorChar> FloorChars() {
    return kFloor;
}

// The first match wins, so Block gives 'r' and Spring gives '^'. Unknown has no row and gives 0.
char BoardSymbol(BoardPiece piece) {
    for (const BoardChar& entry : kBoard)
        if (entry.piece == piece) return entry.symbol;
    return 0;
}

// `facing` is empty on rows that turn nothing, and an empty optional never equals a direction.
char SpringSymbol(Direction facing) {
    for (const BoardChar& entry : kBoard)
        if (entry.piece == P::Spring && entry.facing == facing) return entry.symbol;
    return 0;
}

// The character is not always the colour's first letter: "purple" gives 'p', while "pink" gives
// 'k'.
char BlockSymbol(std::string_view skin) {
    for (const BoardChar& entry : kBoard)
        if (entry.piece == P::Block && entry.skin == skin) return entry.symbol;
    return 0;
}

char FloorSymbol(FloorPiece piece) {
    for (const FloorChar& entry : kFloor)
        if (entry.piece == piece) return entry.symbol;
    return 0;
}

// Starts "#O. P": the space is a character of the format, so the string must not be split or
// stripped at blanks.
std::string BoardSymbols() {
    std::string symbols;
    for (const BoardChar& entry : kBoard)
        symbols += entry.symbol;
    return symbols;
}

// Gives ".~_ ", whose last character is the space for Nothing; trimming the end would lose it.
std::string FloorSymbols() {
    std::string symbols;
    for (const FloorChar& entry : kFloor)
        symbols += entry.symbol;
    return symbols;
}

}  // namespace slidegate
