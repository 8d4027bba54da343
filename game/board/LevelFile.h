// LevelFile.h: a level file read and checked: its board picture, overrides, facings and locks.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/Direction.h"

namespace slidegate {

/// A cell as level files address it: column 0 at the left, row 0 at the top.
struct LevelCell {
    int col = 0;
    int row = 0;

    bool operator==(const LevelCell&) const = default;
    /// Reading order: row by row, left to right.
    std::strong_ordering operator<=>(const LevelCell& other) const {
        if (auto byRow = row <=> other.row; byRow != 0) return byRow;
        return col <=> other.col;
    }
};

/// What "pieces" sets for one cell; a field left out keeps the piece's own default.
struct PieceOverride {
    std::optional<std::string> skin;  ///< "" is a block without a colour
    std::optional<Direction> facing;
    std::optional<float> moveDuration;
};

/// A button and the lock door it opens.
struct LockLink {
    LevelCell button;
    LevelCell door;
};

/// A level file that passed every structural check. Plain data: the loader builds the nodes.
struct LevelFile {
    int format = 1;
    std::string name;
    int timeCountDown = 0;
    float cellSize = 1;
    std::string playerSkin = "yellow";
    std::optional<int> par;
    int cols = 0;
    int rows = 0;
    std::vector<std::string> board;  ///< `rows` strings of `cols` characters, top row first
    std::vector<std::string> floor;  ///< same size as `board`; all plain when the file has none
    std::map<LevelCell, PieceOverride> pieces;
    /// Where every door, spike, lock door and spring faces.
    std::map<LevelCell, Direction> facings;
    /// Every button with the lock door it opens, in the file's order (reading order when the
    /// file leaves "locks" out and its one lock door is opened by every button).
    std::vector<LockLink> locks;

    /// The board character at a cell (see BoardLegend.h); nothing outside the board.
    char BoardAt(int col, int row) const;
    /// The floor character at a cell; nothing outside the board.
    char FloorAt(int col, int row) const;
};

struct LevelParse {
    std::optional<LevelFile> level;   ///< set only when `errors` is empty
    std::vector<std::string> errors;  ///< "FILE:LINE:COL: message", in the file's order
};

/// Reads and checks a level file's text; `displayPath` starts every error line. Never throws
/// on a bad file: every fault found is in `errors`, each once.
LevelParse ParseLevelFile(std::string_view text, const std::string& displayPath);

}  // namespace slidegate
