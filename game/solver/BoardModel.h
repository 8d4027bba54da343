// BoardModel.h: the board's rules over plain cells: a resting position and what one swipe
// makes of it, resolved step by step as the game resolves it; the solver searches with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/board/Direction.h"
#include "game/board/LevelFile.h"

namespace slidegate {

enum class PieceKind : std::uint8_t { Player, Block, Crate };

/// A movable piece of a resting position.
struct ModelPiece {
    PieceKind kind = PieceKind::Block;
    /// Its place in the game's update order, which is also the order the headless runner
    /// reports pieces in: blocks and crates in reading order of their start cells, then the
    /// swiped blocks in reading order.
    std::uint16_t id = 0;
    bool colourless = false;     ///< a skin of "": doors and spikes are walls to it
    std::int32_t cell = 0;       ///< row * cols + col
    std::int32_t lastSand = -1;  ///< the sand cell it has recorded (`lastSand`), -1 for none
};

/// A piece one swipe can have changed: its place in the position swiped from, and where it
/// rests, unless it left the board.
struct PieceChange {
    std::uint32_t at = 0;
    bool gone = false;
    ModelPiece piece;
};

/// The board once everything has stopped: the pieces still on it, ordered by id.
struct ModelPosition {
    std::vector<ModelPiece> pieces;

    /// Equal for two positions the rules cannot tell apart: pieces of one kind are
    /// interchangeable (a block's colour plays no part), each with its own recorded sand.
    std::string Key() const;
};

enum class SwipeResult : std::uint8_t {
    Rest,             ///< play goes on from `position`
    Won,              ///< the last block left the board
    Dead,             ///< a swiped block or a block died (spike, or the swiped block in a door)
    Stuck,            ///< swipes are no longer accepted and blocks remain (a failed final push)
    TimingDependent,  ///< the outcome depends on when the game's steps fall (a race)
    Endless,          ///< a piece is turned by springs for ever and never comes to rest
};

const char* SwipeResultName(SwipeResult result);

/// What a swipe made use of, as bits of `SwipeOutcome::met` (for designers' checks).
enum Met : std::uint32_t {
    kMetStone = 1u << 0,     ///< a piece stopped against a stone
    kMetCrate = 1u << 1,     ///< a crate moved or fell into a door
    kMetSpring = 1u << 2,    ///< a piece was turned by a spring
    kMetSpike = 1u << 3,     ///< a piece ran into a spike
    kMetSand = 1u << 4,      ///< a piece stopped on sand
    kMetButton = 1u << 5,    ///< a piece moved onto or off a button
    kMetLockDoor = 1u << 6,  ///< a block left through an open lock door
};

struct SwipeOutcome {
    SwipeResult result = SwipeResult::Rest;
    ModelPosition position;  ///< where everything rests, for Rest and Won
    int blocksLeft = 0;
    int steps = 0;          ///< one-cell moves of the longest chain, about 0.12 s each
    std::uint32_t met = 0;  ///< `Met` bits
    const char* why = "";   ///< what happened, in a few words, for every result but Rest and Won
};

/// What stands in one cell for the rules.
enum class CellType : std::uint8_t { Nothing, Floor, Wall, Door, Spike, Spring, LockDoor };

struct ModelCell {
    CellType type = CellType::Nothing;
    Direction facing = Direction::Right;  ///< where a spring sends a piece
    std::int32_t lockDoor = -1;           ///< a lock door's index
    std::int32_t button = -1;             ///< on a button: the index of the lock door it opens
    std::int32_t sand = -1;               ///< on sand: the sand's index
    bool stone = false;                   ///< a wall drawn as a rock in the middle of the board
};

/// A level file's board, ready to play swipes on.
///
/// A swipe is modelled as `slidegate sim`'s `swipe DIR` makes it: a fresh touch with three
/// Moved events a frame apart, then the finger lifts, usually while the piece still slides.
/// That matters on sand: a lift is seen only by a swiped block that is not moving (nor waiting
/// for the snap of a block it pushed), and it
/// forgets the sand the block recorded; a refused first Moved (a block standing on sand it has
/// not recorded) is tried again by the next Moved of the same touch.
class BoardModel {
  public:
    explicit BoardModel(const LevelFile& level);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    const ModelCell& At(int cell) const { return cells_[cell]; }
    /// The position the level starts in.
    const ModelPosition& Start() const { return start_; }
    int BlockCount() const;
    int PlayerCount() const;
    bool HasDoor() const;
    int LockDoorCount() const { return lockDoors_; }
    int SandCount() const { return sands_; }

    /// Each lock door, in reading order: open, as it rests in `position` (a piece holds one of
    /// its buttons).
    std::vector<bool> OpenLockDoors(const ModelPosition& position) const;

    /// Plays one swipe from a resting position (a `SwipeResolver` plays many without
    /// allocating for each).
    SwipeOutcome Swipe(const ModelPosition& from, Direction direction) const;

    /// One cell on from `cell`, or -1 off the board.
    int Step(int cell, Direction direction) const {
        return steps_[static_cast<size_t>(cell * 4 + static_cast<int>(direction))];
    }
    /// How many cells in a row from `cell` towards `direction` are plain: on the board, floor
    /// or nothing, with neither sand nor a button.
    int PlainRun(int cell, Direction direction) const {
        return plainRuns_[static_cast<size_t>(cell * 4 + static_cast<int>(direction))];
    }

  private:
    int cols_ = 0, rows_ = 0;
    std::vector<ModelCell> cells_;
    int lockDoors_ = 0;
    int sands_ = 0;
    bool customMoveTimes_ = false;  ///< some piece's moveDuration is not the default
    ModelPosition start_;
    std::vector<std::int32_t> steps_;      ///< `Step` of every cell and direction
    std::vector<std::int32_t> plainRuns_;  ///< `PlainRun` of every cell and direction

    int StepByRowAndColumn(int cell, Direction direction) const;
    void CountPlainRuns();

    friend class SwipeResolver;
};

}  // namespace slidegate
