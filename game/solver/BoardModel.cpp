// BoardModel.cpp: the board read from a level file into cells and starting pieces; a swipe on
// it is played by SwipeResolver.
#include "game/solver/BoardModel.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "game/board/BoardLegend.h"
#include "game/solver/SwipeResolver.h"

namespace slidegate {
// Turns a level file into a flat array of cells, a starting position and two tables indexed by
// cell and direction, then answers questions about them. The constructor's order matters: lock
// doors are numbered before cells refer to them, and the neighbour table is filled before the
// plain runs are counted from it. Piece ids are given out last, after sorting. Swipes are handed
// to SwipeResolver, and a position's key lets callers recognise one they have met before.
const char* SwipeResultName(SwipeResult result) {
    switch (result) {
        case SwipeResult::Rest:
            return "rest";
        case SwipeResult::Won:
            return "won";
        case SwipeResult::Dead:
            return "dead";
        case SwipeResult::Stuck:
            return "stuck";
        case SwipeResult::TimingDependent:
            return "timing-dependent";
        case SwipeResult::Endless:
            return "endless";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "?";
}

// Writes seven bytes per piece: one for kind and colourless, three for the cell, three for the
// sand. Sorting first makes the order of the pieces irrelevant, and ids are left out so that like
// pieces can swap places. A colourless block (kind 1) on cell 10 without sand gives 3, then 10 0
// 0, then 0 0 0.
std::string ModelPosition::Key() const {
    std::vector<std::tuple<int, int, int>> parts;
    parts.reserve(pieces.size());
    for (const ModelPiece& p : pieces)
        parts.emplace_back(static_cast<int>(p.kind) * 2 + (p.colourless ? 1 : 0), p.cell,
                           p.lastSand);
    std::sort(parts.begin(), parts.end());
    std::string key;
    key.reserve(parts.size() * 7);
    // Lowest byte first. Only 24 bits are kept, so values stay distinct from 0 up to 16,777,215.
    auto put3 = [&key](int value) {
        for (int shift = 0; shift < 24; shift += 8)
            key.push_back(static_cast<char>(value >> shift & 0xff));
    };
    for (auto [kind, cell, sand] : parts) {
        key.push_back(static_cast<char>(kind));
        put3(cell);
        // Shifts "none" from -1 to 0, and sand 0 to 1, so no negative value is packed.
        put3(sand + 1);
    }
    return key;
}

BoardModel::BoardModel(const LevelFile& level) : cols_(level.cols), rows_(level.rows) {
    cells_.resize(static_cast<size_t>(cols_ * rows_));
    std::map<LevelCell, int> lockIndex;
    // A pass of its own, because the main loop and the lock links below look doors up by cell.
    // Reading order here fixes the indices OpenLockDoors reports.
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            if (BoardLegend(level.BoardAt(col, row)).piece == BoardPiece::LockDoor)
                lockIndex[{col, row}] = lockDoors_++;
    struct Start {
        int group;  // 0: the "Blocks" group (blocks and crates), 1: the "Players" group
        int cell;
        ModelPiece piece;
    };
    std::vector<Start> starts;
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const int index = row * cols_ + col;
            ModelCell& cell = cells_[static_cast<size_t>(index)];
            const BoardPiece c = BoardLegend(level.BoardAt(col, row)).piece;
            const auto over = level.pieces.find({col, row});
            const PieceOverride* piece = over == level.pieces.end() ? nullptr : &over->second;
            if (piece && piece->moveDuration && *piece->moveDuration != 0.1f)
                customMoveTimes_ = true;
            // The default for whatever the tests below do not claim. A cell where a piece starts
            // is therefore plain floor; the piece itself is kept only in `starts`.
            cell.type = CellType::Floor;
            if (c == BoardPiece::Nothing) cell.type = CellType::Nothing;
            if (c == BoardPiece::Wall || c == BoardPiece::Stone) cell.type = CellType::Wall;
            cell.stone = c == BoardPiece::Stone;
            if (c == BoardPiece::Door) cell.type = CellType::Door;
            if (c == BoardPiece::Spike) cell.type = CellType::Spike;
            if (c == BoardPiece::LockDoor) {
                cell.type = CellType::LockDoor;
                cell.lockDoor = lockIndex[{col, row}];
            }
            if (c == BoardPiece::Spring) {
                cell.type = CellType::Spring;
                cell.facing = level.facings.at({col, row});
            }
            // Sand comes from the floor layer, so it is independent of the board piece: a block
            // can start on a sand cell.
            if (FloorLegend(level.FloorAt(col, row)).piece == FloorPiece::Sand)
                cell.sand = sands_++;
            ModelPiece start;
            start.cell = index;
            if (c == BoardPiece::Player) {
                start.kind = PieceKind::Player;
                // The piece's own skin decides when it has one, even an empty one; otherwise the
                // level's player skin does. A block has no such fallback and counts as coloured
                // without an override.
                start.colourless =
                    piece && piece->skin ? piece->skin->empty() : level.playerSkin.empty();
                starts.push_back({1, index, start});
            } else if (c == BoardPiece::Crate) {
                start.kind = PieceKind::Crate;
                starts.push_back({0, index, start});
            } else if (c == BoardPiece::Block) {
                start.kind = PieceKind::Block;
                start.colourless = piece && piece->skin && piece->skin->empty();
                starts.push_back({0, index, start});
            }
        }
    }
    // A button opens the lock door of the last entry naming it, as the loader wires it.
    for (const LockLink& link : level.locks) {
        ModelCell& button = cells_[static_cast<size_t>(link.button.row * cols_ + link.button.col)];
        button.button = lockIndex[link.door];
    }
    // Four slots per cell, at cell * 4 + direction, the layout Step and PlainRun read.
    steps_.resize(cells_.size() * 4);
    for (int cell = 0; cell < static_cast<int>(cells_.size()); ++cell)
        for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
            steps_[static_cast<size_t>(cell * 4 + static_cast<int>(d))] =
                StepByRowAndColumn(cell, d);
    CountPlainRuns();
    // Blocks and crates come before players, each group by cell. With a player on cell 3 and
    // blocks on cells 7 and 1, the block on 1 gets id 0, the one on 7 id 1 and the player id 2.
    std::stable_sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) {
        return std::tie(a.group, a.cell) < std::tie(b.group, b.cell);
    });
    for (size_t i = 0; i < starts.size(); ++i) {
        // The id equals the piece's index in the starting position, and must fit in 16 bits.
        starts[i].piece.id = static_cast<std::uint16_t>(i);
        start_.pieces.push_back(starts[i].piece);
    }
}

int BoardModel::BlockCount() const {
    return static_cast<int>(
        std::count_if(start_.pieces.begin(), start_.pieces.end(),
                      [](const ModelPiece& p) { return p.kind == PieceKind::Block; }));
}

int BoardModel::PlayerCount() const {
    return static_cast<int>(
        std::count_if(start_.pieces.begin(), start_.pieces.end(),
                      [](const ModelPiece& p) { return p.kind == PieceKind::Player; }));
}

// A lock door counts whether or not anything holds its button.
bool BoardModel::HasDoor() const {
    return std::any_of(cells_.begin(), cells_.end(), [](const ModelCell& c) {
        return c.type == CellType::Door || c.type == CellType::LockDoor;
    });
}

int BoardModel::StepByRowAndColumn(int cell, Direction direction) const {
    int col = cell % cols_, row = cell / cols_;
    switch (direction) {
        case Direction::Up:
            --row;
            break;
        case Direction::Down:
            ++row;
            break;
        case Direction::Left:
            --col;
            break;
        case Direction::Right:
            ++col;
            break;
    }
    // Tested on column and row because the flat index would wrap: on a board five wide, right of
    // cell 4 would otherwise be cell 5, the start of the next row.
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return -1;
    return row * cols_ + col;
}

/// Each run is counted once: a walk goes on to the first cell already counted or not plain,
/// then the cells it passed are filled in backwards.
void BoardModel::CountPlainRuns() {
    auto plain = [this](int cell) {
        const ModelCell& c = cells_[static_cast<size_t>(cell)];
        return (c.type == CellType::Floor || c.type == CellType::Nothing) && c.sand < 0 &&
               c.button < 0;
    };
    constexpr std::int32_t kUncounted = -1;
    plainRuns_.assign(steps_.size(), kUncounted);
    std::vector<int> walk;
    for (int start = 0; start < static_cast<int>(cells_.size()); ++start) {
        for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const auto at = [d](int cell) {
                return static_cast<size_t>(cell * 4 + static_cast<int>(d));
            };
            walk.clear();
            int cell = start;
            std::int32_t run = 0;
            // Ends in two ways: at a cell already counted, which is not added to the walk, or by
            // the break, which leaves `cell` on the last one added.
            for (; plainRuns_[at(cell)] == kUncounted; cell = Step(cell, d)) {
                walk.push_back(cell);
                const int next = Step(cell, d);
                if (next < 0 || !plain(next)) break;
            }
            // After the break the cell is still uncounted and the run stays 0; otherwise the walk
            // continues the run found there.
            if (plainRuns_[at(cell)] != kUncounted) run = plainRuns_[at(cell)];
            for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
                const int next = Step(*it, d);
                // A run leaves out its own starting cell, which need not be plain. In a row of
                // four plain cells, going right, the walk from the first fills 0, 1, 2, 3 from the
                // right end back.
                run = next >= 0 && plain(next) ? run + 1 : 0;
                plainRuns_[at(*it)] = run;
            }
        }
    }
}

// Any kind of piece on a button opens its door, and one held button is enough when several share a
// door.
std::vector<bool> BoardModel::OpenLockDoors(const ModelPosition& position) const {
    std::vector<bool> open(static_cast<size_t>(lockDoors_), false);
    for (const ModelPiece& piece : position.pieces)
        if (const int lock = At(piece.cell).button; lock >= 0)
            open[static_cast<size_t>(lock)] = true;
    return open;
}

SwipeOutcome BoardModel::Swipe(const ModelPosition& from, Direction direction) const {
    return SwipeResolver(*this).Run(from, direction);
}

}  // namespace slidegate
