// BoardModel.cpp: the board read from a level file, and one swipe resolved step by step.
//
// The steps follow the pieces' own code (game/board: GridMovement, Block, Devices). A step is
// one probe of every sliding piece in update order, then the moves begun in it end together,
// as one cell's move outlasts a physics step. The game's timing is followed where it decides
// an outcome and reported as a race where it depends on when the steps fall.
#include "game/solver/BoardModel.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "game/board/BoardLegend.h"
#include "game/board/SlideLimits.h"

namespace slidegate {
namespace {

constexpr int kSwipeAttempts = 3;  // Moved events of one swipe, each may try again

}  // namespace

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
    return "?";
}

std::string ModelPosition::Key() const {
    std::vector<std::tuple<int, int, int>> parts;
    parts.reserve(pieces.size());
    for (const ModelPiece& p : pieces)
        parts.emplace_back(static_cast<int>(p.kind) * 2 + (p.colourless ? 1 : 0), p.cell,
                           p.lastSand);
    std::sort(parts.begin(), parts.end());
    std::string key;
    key.reserve(parts.size() * 5);
    for (auto [kind, cell, sand] : parts) {
        key.push_back(static_cast<char>(kind));
        key.push_back(static_cast<char>(cell & 0xff));
        key.push_back(static_cast<char>(cell >> 8));
        key.push_back(static_cast<char>((sand + 1) & 0xff));
        key.push_back(static_cast<char>((sand + 1) >> 8));
    }
    return key;
}

BoardModel::BoardModel(const LevelFile& level) : cols_(level.cols), rows_(level.rows) {
    cells_.resize(static_cast<size_t>(cols_ * rows_));
    std::map<LevelCell, int> lockIndex;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_; ++col)
            if (BoardLegend(level.BoardAt(col, row)).piece == BoardPiece::LockDoor)
                lockIndex[{col, row}] = lockDoors_++;
    int sands = 0;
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
            cell.type = CellType::Floor;
            if (c == BoardPiece::Nothing) cell.type = CellType::Nothing;
            if (c == BoardPiece::Wall || c == BoardPiece::Stone) cell.type = CellType::Wall;
            cell.stone = c == BoardPiece::Stone;
            if (c == BoardPiece::Door) cell.type = CellType::Door;
            if (c == BoardPiece::Spike) cell.type = CellType::Spike;
            if (c == BoardPiece::LockDoor) {
                cell.type = CellType::LockDoor;
                cell.lockDoor = static_cast<std::int8_t>(lockIndex[{col, row}]);
            }
            if (c == BoardPiece::Spring) {
                cell.type = CellType::Spring;
                cell.facing = level.facings.at({col, row});
            }
            if (FloorLegend(level.FloorAt(col, row)).piece == FloorPiece::Sand)
                cell.sand = static_cast<std::int16_t>(sands++);
            ModelPiece start;
            start.cell = static_cast<std::int16_t>(index);
            if (c == BoardPiece::Player) {
                start.kind = PieceKind::Player;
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
        button.button = static_cast<std::int8_t>(lockIndex[link.door]);
    }
    std::stable_sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) {
        return std::tie(a.group, a.cell) < std::tie(b.group, b.cell);
    });
    for (size_t i = 0; i < starts.size(); ++i) {
        starts[i].piece.id = static_cast<std::uint8_t>(i);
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

bool BoardModel::HasDoor() const {
    return std::any_of(cells_.begin(), cells_.end(), [](const ModelCell& c) {
        return c.type == CellType::Door || c.type == CellType::LockDoor;
    });
}

int BoardModel::Step(int cell, Direction direction) const {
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
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return -1;
    return row * cols_ + col;
}

/// One swipe from a resting position, step by step.
class SwipeResolver {
  public:
    SwipeResolver(const BoardModel& model, const ModelPosition& from) : m_(model) {
        for (const ModelPiece& piece : from.pieces) {
            Mover mover;
            mover.piece = piece;
            movers_.push_back(std::move(mover));
            if (piece.kind == PieceKind::Block) ++blocksLeft_;
            if (piece.kind == PieceKind::Player) ++players_;
        }
        open_ = m_.OpenLockDoors(from);
        probed_.assign(open_.size(), false);
        changed_.assign(open_.size(), false);
        maxSteps_ = 8 * static_cast<int>(m_.cells_.size()) * (static_cast<int>(movers_.size()) + 1);
    }

    SwipeOutcome Run(Direction direction) {
        // The touch: every swiped block reads it, in update order, up to three times.
        for (size_t i = 0; i < movers_.size(); ++i) {
            Mover& player = movers_[i];
            if (player.piece.kind != PieceKind::Player) continue;
            player.dontMove = true;  // the touch began
            for (int attempt = 0; attempt < kSwipeAttempts && !halted_; ++attempt) {
                turns_ = 0;
                const bool blocked = ProbePlayer(i, direction);
                if (over_) return Finish();
                if (blocked && player.dontMove) continue;  // refused; the next Moved tries again
                player.autoMoving = true;
                player.direction = direction;
                startAttempts_.push_back(attempt);
                // Let through although blocked: it probes again at the next physics step,
                // after the blocks have taken theirs.
                if (blocked) secondProbe_ = true;
                break;
            }
        }
        for (step_ = 1;; ++step_) {
            if (step_ > maxSteps_) return End(SwipeResult::Endless, "a piece never comes to rest");
            // The model lets every move last one step; the game's moves outlast several of its
            // physics steps. So while something moves, only pieces moving in step with it may
            // slide, unless only swiped blocks move and nothing is pushed (they move in step).
            int active = 0, joining = 0, moving = 0;
            bool onlyPlayers = true;
            for (const Mover& mover : movers_) {
                moving += mover.movedLastStep;
                if (!mover.onBoard || !mover.autoMoving || mover.leaving) continue;
                ++active;
                joining += !mover.movedLastStep;
                onlyPlayers = onlyPlayers && mover.piece.kind == PieceKind::Player;
            }
            const bool cratesDue = std::any_of(movers_.begin(), movers_.end(),
                                               [](const Mover& m) { return m.crateStep >= 0; });
            if (active == 0 && !cratesDue) break;
            const bool inStep = onlyPlayers && pushes_ == 0;
            if (moving > 0 && (joining > 0 || moving > 1) && !inStep)
                return Race("two pieces slide at the same time");
            for (size_t i = 0; i < movers_.size(); ++i) {
                Mover& mover = movers_[i];
                if (!mover.onBoard || !mover.autoMoving || mover.leaving) continue;
                turns_ = 0;
                const bool blocked = mover.piece.kind == PieceKind::Player
                                         ? ProbePlayer(i, mover.direction)
                                         : ProbeBlock(i, mover.direction);
                if (over_) return Finish();
                if (blocked) {
                    mover.autoMoving = false;
                    continue;
                }
                mover.moveTo = m_.Step(mover.piece.cell, mover.direction);
                mover.moved = true;
            }
            EndStep();
            if (over_) return Finish();
        }
        return Finish();
    }

  private:
    struct Mover {
        ModelPiece piece;
        bool onBoard = true;
        bool autoMoving = false;
        Direction direction = Direction::Right;
        int moveTo = -1;        // the cell it entered in this step
        bool leaving = false;   // went through a door in this step
        bool dontMove = false;  // the swiped block's refusal flag for the current touch
        bool moved = false;     // made at least one move in this swipe
        bool movedLastStep = false;
        bool snapping = false;  // a swiped block: the snap of a block it pushed runs on
        int snapStep = -1;      // the step in which a pusher snapped it into its cell
        int pushStep = -1;      // the step in which it passed a push on (its NextPosition set)
        int crateStep = -1;     // a crate: the step in which it was pushed, -1 for none
        Direction crateDirection = Direction::Right;
    };

    enum class HitKind { None, Block, Crate, Player, Wall, Door, Spike, Spring, Sand };
    struct Hit {
        HitKind kind = HitKind::None;
        int cell = -1;
        size_t piece = 0;
    };

    // What is where --------------------------------------------------------------------

    std::optional<size_t> SolidAt(int cell) const {
        for (size_t i = 0; i < movers_.size(); ++i)
            if (movers_[i].onBoard && movers_[i].piece.kind != PieceKind::Player &&
                movers_[i].piece.cell == cell)
                return i;
        return std::nullopt;
    }

    bool PlayerAt(int cell) const {
        return std::any_of(movers_.begin(), movers_.end(), [cell](const Mover& m) {
            return m.onBoard && m.piece.kind == PieceKind::Player && m.piece.cell == cell;
        });
    }

    bool LockOpen(int lock) {
        probed_[static_cast<size_t>(lock)] = true;
        if (changed_[static_cast<size_t>(lock)])
            Race("a lock door is met while it opens or closes");
        return open_[static_cast<size_t>(lock)];
    }

    void ButtonChanged(int cell) {
        const int lock = m_.At(cell).button;
        if (lock < 0) return;
        met_ |= kMetButton;
        changed_[static_cast<size_t>(lock)] = true;
        if (probed_[static_cast<size_t>(lock)]) Race("a lock door is met while it opens or closes");
    }

    /// The first thing a probe from `i` meets half a cell ahead: the sand underfoot (unless
    /// it is the recorded one), then what fills the next cell, a piece before a device before
    /// the floor.
    Hit FirstHit(size_t i, Direction direction) {
        const Mover& mover = movers_[i];
        const int cell = mover.piece.cell;
        const int sand = m_.At(cell).sand;
        if (sand >= 0 && sand != mover.piece.lastSand) return {HitKind::Sand, cell};
        const int next = m_.Step(cell, direction);
        if (next < 0) return {};
        if (auto solid = SolidAt(next))
            return {
                movers_[*solid].piece.kind == PieceKind::Crate ? HitKind::Crate : HitKind::Block,
                next, *solid};
        if (PlayerAt(next)) return {HitKind::Player, next};
        const ModelCell& ahead = m_.At(next);
        switch (ahead.type) {
            case CellType::Wall:
                if (ahead.stone) met_ |= kMetStone;
                return {HitKind::Wall, next};
            case CellType::Door:
                return {HitKind::Door, next};
            case CellType::Spike:
                return {HitKind::Spike, next};
            case CellType::Spring:
                return {HitKind::Spring, next};
            case CellType::LockDoor: {
                const bool open = LockOpen(ahead.lockDoor);
                return {open ? HitKind::Door : HitKind::Wall, next};
            }
            case CellType::Nothing:
            case CellType::Floor:
                break;
        }
        if (ahead.sand >= 0) return {HitKind::Sand, next};
        return {};
    }

    /// Any door, or open lock door, in line from `cell` within the final push's reach.
    bool DoorInLine(int cell, Direction direction) {
        for (int k = 0; k < kFinalPushReach; ++k) {
            cell = m_.Step(cell, direction);
            if (cell < 0) return false;
            const ModelCell& c = m_.At(cell);
            if (c.type == CellType::Door) return true;
            if (c.type == CellType::LockDoor && LockOpen(c.lockDoor)) return true;
        }
        return false;
    }

    // The swiped block's probe (GridMovement) ----------------------------------------------

    bool ProbePlayer(size_t i, Direction direction) {
        Mover& player = movers_[i];
        const Hit hit = FirstHit(i, direction);
        if (over_) return true;
        switch (hit.kind) {
            case HitKind::None: {
                const int next = m_.Step(player.piece.cell, direction);
                for (const Mover& m : movers_)
                    if (m.onBoard && m.piece.kind == PieceKind::Block && m.moveTo == next) {
                        Race("a block is about to arrive in the cell ahead");
                        return true;
                    }
                for (const Mover& m : movers_)
                    if (&m != &player && m.onBoard && m.piece.kind == PieceKind::Player &&
                        m.moveTo == next) {
                        PlayersMeet();
                        return true;  // another swiped block is entering it
                    }
                return false;
            }
            case HitKind::Block:
                return PlayerPushesBlock(i, hit.piece, direction);
            case HitKind::Crate:
                if (Busy(hit.piece)) return true;  // its push is still to come: in the way
                player.dontMove = false;
                PushCrate(hit.piece, direction);
                return true;
            case HitKind::Spring: {
                const Direction turn = m_.At(hit.cell).facing;
                // The swiped block does not turn towards a crate right behind the spring; the
                // look is a plain ray, which meets the sand underfoot first.
                const int behind = m_.Step(player.piece.cell, turn);
                const auto solid = behind < 0 ? std::nullopt : SolidAt(behind);
                const bool crateAhead = m_.At(player.piece.cell).sand < 0 && solid &&
                                        movers_[*solid].piece.kind == PieceKind::Crate;
                if (crateAhead) {
                    player.dontMove = false;
                    return true;
                }
                player.direction = turn;
                met_ |= kMetSpring;
                if (++turns_ >= kMaxSpringTurns) return true;
                return ProbePlayer(i, turn);
            }
            case HitKind::Spike:
                return EnterSpike(i);
            case HitKind::Door:
                if (player.piece.colourless) return true;  // a wall to a piece without colour
                Die("the swiped block went into a door");
                return true;
            case HitKind::Sand:
                return StopOnSand(player, hit);
            case HitKind::Player:
                PlayersMeet();
                player.dontMove = false;
                return true;
            case HitKind::Wall:
                player.dontMove = false;
                return true;
        }
        return true;
    }

    bool PlayerPushesBlock(size_t i, size_t b, Direction direction) {
        Mover& player = movers_[i];
        if (Busy(b)) return true;  // already on the move: in the way, not pushed again
        NotePush();
        movers_[b].snapStep = step_;
        // Made while the touch is read, the snap outlasts the touch.
        if (step_ == 0) player.snapping = true;
        if (blocksLeft_ <= 1 && DoorInLine(movers_[b].piece.cell, direction)) {
            // The final push: input stops while the last block slides.
            halted_ = true;
            player.dontMove = false;
            player.autoMoving = false;
            SetSliding(b, direction);
            return true;
        }
        player.dontMove = false;
        SetSliding(b, direction);
        return true;
    }

    // A pushed block's probe (Block) ------------------------------------------------------

    bool ProbeBlock(size_t i, Direction direction) {
        Mover& block = movers_[i];
        const Hit hit = FirstHit(i, direction);
        if (over_) return true;
        switch (hit.kind) {
            case HitKind::None:
                return false;
            case HitKind::Block:
                if (Busy(hit.piece)) return true;
                NotePush();
                block.pushStep = step_;
                movers_[hit.piece].snapStep = step_;
                SetSliding(hit.piece, direction);
                return true;
            case HitKind::Crate:
                if (Busy(hit.piece)) return true;
                block.pushStep = step_;
                PushCrate(hit.piece, direction);
                return true;
            case HitKind::Spring: {
                const Direction turn = m_.At(hit.cell).facing;
                block.direction = turn;
                met_ |= kMetSpring;
                if (++turns_ >= kMaxSpringTurns) return true;
                return ProbeBlock(i, turn);
            }
            case HitKind::Spike:
                return EnterSpike(i);
            case HitKind::Door:
                if (block.piece.colourless) return true;
                if (m_.At(hit.cell).type == CellType::LockDoor) met_ |= kMetLockDoor;
                block.leaving = true;
                if (--blocksLeft_ == 0) won_ = true;
                return true;
            case HitKind::Sand:
                return StopOnSand(block, hit);
            case HitKind::Wall:
            case HitKind::Player:
                return true;
        }
        return true;
    }

    // Shared outcomes ---------------------------------------------------------------------

    /// Sand stops a piece on the sand cell it stands on and has not recorded, and records
    /// it; sand ahead lets it move on.
    bool StopOnSand(Mover& mover, const Hit& hit) {
        if (hit.cell != mover.piece.cell) return false;
        mover.piece.lastSand = m_.At(hit.cell).sand;
        met_ |= kMetSand;
        return true;
    }

    bool EnterSpike(size_t i) {
        halted_ = true;  // the level stops at once
        met_ |= kMetSpike;
        if (movers_[i].piece.colourless) return true;
        Die(movers_[i].piece.kind == PieceKind::Player ? "the swiped block hit a spike"
                                                       : "a block hit a spike");
        return true;
    }

    void SetSliding(size_t b, Direction direction) {
        Mover& block = movers_[b];
        if (block.moveTo >= 0) return;  // already moving: the push changes nothing
        block.direction = direction;
        block.autoMoving = true;
    }

    /// A push acts on a piece only when it is not already on the move: not moving, not being
    /// snapped, not passing a push on, and for a crate no push of its own waiting or running.
    /// A snap made while the touch is read still runs at the first physics step; one made in
    /// a step ends with the moves begun in that step.
    bool Busy(size_t i) const {
        const Mover& m = movers_[i];
        if (m.piece.kind == PieceKind::Crate) return m.crateStep >= 0;
        return m.moveTo >= 0 || m.pushStep == step_ || m.snapStep == step_ ||
               (m.snapStep == 0 && step_ == 1);
    }

    /// Two swiped blocks meet; that depends on when each set off if they did not set off
    /// together.
    void PlayersMeet() {
        if (startAttempts_.empty()) return;
        const int first = startAttempts_.front();
        if (std::any_of(startAttempts_.begin(), startAttempts_.end(),
                        [first](int a) { return a != first; }))
            Race("two swiped blocks that set off apart meet");
    }

    void NotePush() {
        ++pushes_;
        if (players_ > 1) Race("several swiped blocks and a push");
        if (secondProbe_ && m_.customMoveTimes_) Race("a push with pieces of other move times");
    }

    void PushCrate(size_t crate, Direction direction) {
        NotePush();
        movers_[crate].crateStep = step_;
        movers_[crate].crateDirection = direction;
    }

    /// A crate moves one cell one frame after its push, after the step that follows.
    void MoveCrate(Mover& crate) {
        crate.crateStep = -1;
        const int next = m_.Step(crate.piece.cell, crate.crateDirection);
        if (next < 0) return;
        const ModelCell& ahead = m_.At(next);
        bool falls = ahead.type == CellType::Door;
        if (ahead.type == CellType::LockDoor) {
            if (!LockOpen(ahead.lockDoor)) return;
            falls = true;
        }
        if (over_) return;
        if (ahead.type == CellType::Wall || ahead.type == CellType::Spike ||
            ahead.type == CellType::Spring || SolidAt(next) || PlayerAt(next))
            return;
        met_ |= kMetCrate;
        ButtonChanged(crate.piece.cell);
        if (falls) {
            crate.onBoard = false;  // dropped into the door, counting for nothing
            return;
        }
        crate.piece.cell = static_cast<std::int16_t>(next);
        ButtonChanged(next);
    }

    /// The moves begun in this step end; blocks that went through a door are gone; crates
    /// pushed in an earlier step move.
    void EndStep() {
        bool anyMoved = false;
        for (Mover& mover : movers_) {
            mover.movedLastStep = mover.moveTo >= 0;
            anyMoved = anyMoved || mover.movedLastStep;
            if (!mover.onBoard) continue;
            if (mover.leaving) {
                mover.onBoard = false;
                ButtonChanged(mover.piece.cell);
            } else if (mover.moveTo >= 0) {
                ButtonChanged(mover.piece.cell);
                mover.piece.cell = static_cast<std::int16_t>(mover.moveTo);
                mover.moveTo = -1;
                ButtonChanged(mover.piece.cell);
            }
            if (over_) return;
        }
        if (won_) {
            over_ = true;
            return;
        }
        for (Mover& mover : movers_) {
            if (!mover.onBoard || mover.crateStep < 0 || mover.crateStep >= step_) continue;
            if (anyMoved) {
                Race("a crate moves while another piece slides");
                return;
            }
            MoveCrate(mover);
            if (over_) return;
        }
    }

    void Die(const std::string& why) { End(SwipeResult::Dead, why); }
    SwipeOutcome Race(const std::string& why) {
        End(SwipeResult::TimingDependent, why);
        return Finish();
    }
    SwipeOutcome End(SwipeResult result, const std::string& why) {
        if (!over_) {
            over_ = true;
            result_ = result;
            why_ = why;
        }
        return Finish();
    }

    SwipeOutcome Finish() {
        SwipeOutcome out;
        out.blocksLeft = blocksLeft_;
        out.steps = step_;
        out.met = met_;
        if (over_ && result_ != SwipeResult::Rest) {
            out.result = result_;
            out.why = why_;
            return out;
        }
        out.result = won_ ? SwipeResult::Won : SwipeResult::Rest;
        if (!won_ && halted_) {
            out.result = SwipeResult::Stuck;
            out.why = "the final push did not take the last block out";
        }
        for (const Mover& mover : movers_) {
            if (!mover.onBoard) continue;
            ModelPiece piece = mover.piece;
            // The finger lifts: a swiped block that has not moved, and whose push's snap has
            // ended, forgets its sand.
            if (piece.kind == PieceKind::Player && !mover.moved && !mover.snapping)
                piece.lastSand = -1;
            out.position.pieces.push_back(piece);
        }
        return out;
    }

    const BoardModel& m_;
    std::vector<Mover> movers_;
    std::vector<bool> open_, probed_, changed_;
    int blocksLeft_ = 0;
    int players_ = 0;
    int pushes_ = 0;
    std::vector<int> startAttempts_;  // the Moved event that set each swiped block sliding
    int turns_ = 0;
    int step_ = 0;  // 0 while the touch is read, then the physics steps
    int maxSteps_ = 0;
    std::uint32_t met_ = 0;
    bool secondProbe_ = false;  // a swiped block was let through although blocked
    bool halted_ = false;       // input stopped (final push, or the level halted at a spike)
    bool won_ = false;
    bool over_ = false;
    SwipeResult result_ = SwipeResult::Rest;
    std::string why_;
};

std::vector<bool> BoardModel::OpenLockDoors(const ModelPosition& position) const {
    std::vector<bool> open(static_cast<size_t>(lockDoors_), false);
    for (const ModelPiece& piece : position.pieces)
        if (const int lock = At(piece.cell).button; lock >= 0)
            open[static_cast<size_t>(lock)] = true;
    return open;
}

SwipeOutcome BoardModel::Swipe(const ModelPosition& from, Direction direction) const {
    return SwipeResolver(*this, from).Run(direction);
}

}  // namespace slidegate
