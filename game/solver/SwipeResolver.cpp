// SwipeResolver.cpp: one swipe resolved step by step.
//
// The steps follow the pieces' own code (game/board: GridMovement, Block, Devices). A step is
// one probe of every sliding piece in update order, then the moves begun in it end together,
// as one cell's move outlasts a physics step. The game's timing is followed where it decides
// an outcome and reported as a race where it depends on when the steps fall.
//
// Only the pieces a swipe sets going are visited step by step, and a grid of who stands where
// answers "what is in that cell", so a step costs the same on a board of ten pieces or
// thousands.
#include "game/solver/SwipeResolver.h"

#include <algorithm>

#include "game/board/SlideLimits.h"

namespace slidegate {
namespace {

constexpr std::int32_t kFree = -1;
constexpr std::int32_t kMany = -2;

}  // namespace

SwipeResolver::SwipeResolver(const BoardModel& model, bool loneSlides)
    : m_(model), occupant_(model.cells_.size(), kFree), loneSlides_(loneSlides) {}

const SwipeOutcome& SwipeResolver::Run(const ModelPosition& from, Direction direction) {
    From(from);
    return Run(direction);
}

const SwipeOutcome& SwipeResolver::Run(Direction direction) {
    Play(direction);
    std::vector<ModelPiece>& pieces = out_.position.pieces;
    if (out_.result != SwipeResult::Rest && out_.result != SwipeResult::Won &&
        out_.result != SwipeResult::Stuck)
        return out_;
    pieces = from_;
    bool anyGone = false;
    for (const PieceChange& change : Changes()) {
        pieces[change.at] = change.piece;
        anyGone = anyGone || change.gone;
    }
    if (anyGone) {
        size_t kept = 0;
        for (size_t i = 0; i < movers_.size(); ++i)
            if (movers_[i].onBoard) pieces[kept++] = pieces[i];
        pieces.resize(kept);
    }
    return out_;
}

// Everything a swipe calls is built into this one function: its dozen small calls would
// otherwise cost about as much as the work they do.
[[gnu::flatten]] const SwipeOutcome& SwipeResolver::Play(Direction direction) {
    Begin();
    if (loneSlides_ && players_ == 1 && LoneSlide(playerIds_.front(), direction)) return Finish();
    // The touch: every swiped block reads it, in update order, up to three times.
    for (const std::uint32_t i : playerIds_) {
        Mover& player = movers_[i];
        player.dontMove = true;  // the touch began
        for (int attempt = 0; attempt < kSwipeMoves && !halted_; ++attempt) {
            turns_ = 0;
            const bool blocked = ProbePlayer(i, direction);
            if (over_) return Finish();
            if (blocked && player.dontMove) continue;  // refused; the next Moved tries again
            player.autoMoving = true;
            Involve(i);
            player.direction = direction;
            startAttempts_.push_back(attempt);
            // Let through although blocked: it probes again at the next physics step,
            // after the blocks have taken theirs.
            if (blocked) secondProbe_ = true;
            break;
        }
    }
    for (step_ = 1;; ++step_) {
        if (step_ > maxSteps_) {
            End(SwipeResult::Endless, "a piece never comes to rest");
            return Finish();
        }
        const StepStart start = StartStep();
        if (start == StepStart::Stop) break;
        if (start == StepStart::Slid) continue;
        // A piece set sliding by one probed before it in this step probes in this step too.
        for (size_t at = 0; at < involved_.size();) {
            const std::uint32_t i = involved_[at];
            const size_t count = involved_.size();
            Mover& mover = movers_[i];
            if (mover.onBoard && mover.autoMoving && !mover.leaving) {
                turns_ = 0;
                const bool blocked = mover.piece.kind == PieceKind::Player
                                         ? ProbePlayer(i, mover.direction)
                                         : ProbeBlock(i, mover.direction);
                if (over_) return Finish();
                if (blocked) {
                    mover.autoMoving = false;
                } else {
                    mover.moveTo = m_.Step(mover.piece.cell, mover.direction);
                    mover.moved = true;
                }
            }
            // Nothing joined: the next piece is the next in the list.
            at = involved_.size() == count
                     ? at + 1
                     : static_cast<size_t>(std::upper_bound(involved_.begin(), involved_.end(), i) -
                                           involved_.begin());
        }
        EndStep();
        if (over_) return Finish();
    }
    return Finish();
}

void SwipeResolver::From(const ModelPosition& from) {
    Leave();
    from_ = from.pieces;
    SetUp();
}

void SwipeResolver::Take(ModelPosition& from) {
    Leave();
    from_.swap(from.pieces);
    SetUp();
}

/// Takes every piece of the last position off the grid and makes its movers as new.
void SwipeResolver::Leave() {
    std::int32_t* occupant = occupant_.data();
    for (const Mover& mover : movers_)
        if (mover.onBoard) occupant[mover.piece.cell] = kFree;
    // Only the swiped blocks and the pieces the last swipe set going differ from a piece at
    // rest; every other mover is as new but for its piece.
    for (const std::uint32_t i : involved_)
        movers_[i] = Mover{};
    for (const std::uint32_t i : playerIds_)
        movers_[i] = Mover{};
}

/// Places the pieces of the position just set.
void SwipeResolver::SetUp() {
    // Held in locals: a store of a piece's kind could, to the compiler, change any member.
    std::int32_t* occupant = occupant_.data();
    movers_.resize(from_.size());
    // Each piece changes at most once in a swipe.
    if (changes_.size() < from_.size()) changes_.resize(from_.size());
    playerIds_.clear();
    Mover* movers = movers_.data();
    const ModelPiece* pieces = from_.data();
    const size_t count = from_.size();
    int players = 0, blocks = 0;
    for (size_t i = 0; i < count; ++i) {
        const ModelPiece& piece = pieces[i];
        movers[i].onBoard = true;
        movers[i].piece = piece;
        std::int32_t& here = occupant[piece.cell];
        here = here == kFree ? static_cast<std::int32_t>(i) : kMany;
        blocks += piece.kind == PieceKind::Block;
        if (piece.kind == PieceKind::Player) {
            ++players;
            playerIds_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    players_ = players;
    blocks_ = blocks;
    fresh_ = true;
    const auto locks = static_cast<size_t>(m_.lockDoors_);
    open_.assign(locks, 0);
    if (locks > 0)
        for (const ModelPiece& piece : from_)
            if (const int lock = m_.At(piece.cell).button; lock >= 0)
                open_[static_cast<size_t>(lock)] = 1;
    involved_.clear();
    maxSteps_ = 8 * static_cast<std::int64_t>(m_.cells_.size()) *
                (static_cast<std::int64_t>(movers_.size()) + 1);
}

/// Puts back the position `From` set: only the swiped blocks and the pieces the last swipe
/// set going can have changed.
void SwipeResolver::Begin() {
    Reset();
    if (fresh_) {
        fresh_ = false;  // `From` has set every mover as new
        return;
    }
    // A piece back on its own cell stays placed; the others are lifted, then placed again.
    auto lift = [this](std::uint32_t i) {
        Mover& mover = movers_[i];
        if (!mover.onBoard || mover.piece.cell == from_[i].cell) return;
        Lift(i, mover.piece.cell);
        mover.onBoard = false;
    };
    for (const std::uint32_t i : involved_)
        lift(i);
    for (const std::uint32_t i : playerIds_)
        lift(i);
    auto restore = [this](std::uint32_t i) {
        const bool lifted = !movers_[i].onBoard;
        movers_[i] = Mover{};
        movers_[i].piece = from_[i];
        if (lifted) Place(i, movers_[i].piece.cell);
    };
    for (const std::uint32_t i : playerIds_)
        restore(i);
    for (const std::uint32_t i : involved_)
        if (from_[i].kind != PieceKind::Player) restore(i);
    involved_.clear();
}

/// What a swipe keeps apart from its pieces, as before any swipe.
void SwipeResolver::Reset() {
    if (m_.lockDoors_ > 0) {
        const auto locks = static_cast<size_t>(m_.lockDoors_);
        probed_.assign(locks, 0);
        changed_.assign(locks, 0);
    }
    startAttempts_.clear();
    blocksLeft_ = blocks_;
    pushes_ = turns_ = step_ = cratesDue_ = 0;
    met_ = 0;
    secondProbe_ = halted_ = won_ = over_ = false;
    result_ = SwipeResult::Rest;
    why_ = "";
}

/// Before a step: whether anything is left to move, whether two pieces slide at the same
/// time (a race, which ends the swipe), and a piece alone on the move with nothing else due
/// slid on over plain floor.
SwipeResolver::StepStart SwipeResolver::StartStep() {
    if (involved_.size() == 1) {
        // One piece in play: nothing to slide at the same time as it.
        const std::uint32_t i = involved_.front();
        const Mover& mover = movers_[i];
        const bool active = mover.onBoard && mover.autoMoving && !mover.leaving;
        if (!active && cratesDue_ == 0) return StepStart::Stop;
        return active && cratesDue_ == 0 && SlideOn(i) ? StepStart::Slid : StepStart::Step;
    }
    // The model lets every move last one step; the game's moves outlast several of its
    // physics steps. So while something moves, only pieces moving in step with it may
    // slide, unless only swiped blocks move and nothing is pushed (they move in step).
    int active = 0, joining = 0, moving = 0;
    bool onlyPlayers = true;
    const bool cratesDue = cratesDue_ > 0;
    std::uint32_t last = 0;
    for (const std::uint32_t i : involved_) {
        const Mover& mover = movers_[i];
        moving += mover.movedLastStep;
        if (!mover.onBoard || !mover.autoMoving || mover.leaving) continue;
        ++active;
        joining += !mover.movedLastStep;
        onlyPlayers = onlyPlayers && mover.piece.kind == PieceKind::Player;
        last = i;
    }
    if (active == 0 && !cratesDue) return StepStart::Stop;
    const bool inStep = onlyPlayers && pushes_ == 0;
    if (moving > 0 && (joining > 0 || moving > 1) && !inStep) {
        Race("two pieces slide at the same time");
        return StepStart::Stop;
    }
    // One piece alone on the move, nothing else due: the common slide over plain floor.
    if (active == 1 && !cratesDue && moving == movers_[last].movedLastStep && SlideOn(last))
        return StepStart::Slid;
    return StepStart::Step;
}

/// The steps of a piece sliding alone while the cell ahead is plain floor, empty, with no sand
/// or button on either cell: each probe finds the way clear and each move ends with its step,
/// so the piece goes straight to the last such cell. False, changing nothing, when even the
/// first step needs the whole rules; `step_` is left at the last step taken.
bool SwipeResolver::SlideOn(size_t i) {
    Mover& mover = movers_[i];
    const int from = mover.piece.cell;
    const int run = m_.PlainRun(from, mover.direction);
    if (run == 0) return false;
    const ModelCell& here = m_.At(from);
    if (here.button >= 0 || (here.sand >= 0 && here.sand != mover.piece.lastSand)) return false;
    // The first step is always taken; each one after it only within the step limit.
    const std::int64_t most =
        std::min<std::int64_t>(run, 1 + std::max<std::int64_t>(0, maxSteps_ - step_));
    // Plain cells are on the board, so each is one stride on from the one before.
    const std::ptrdiff_t stride = m_.Step(from, mover.direction) - from;
    const std::int32_t* occupant = occupant_.data();
    std::int64_t taken = 0;
    for (std::ptrdiff_t ahead = from + stride; taken < most && occupant[ahead] == kFree;
         ahead += stride)
        ++taken;
    if (taken == 0) return false;
    step_ += static_cast<int>(taken - 1);
    const int cell = static_cast<int>(from + taken * stride);
    Lift(i, from);
    mover.piece.cell = cell;
    Place(i, cell);
    mover.moved = true;
    mover.movedLastStep = true;
    return true;
}

/// The commonest swipe at once: the only swiped block slides over plain, empty floor and stops
/// against a wall, pushing nothing and meeting no device. It leaves what the step loop would:
/// the touch sets it going, it slides the run, and one probe and one more step find it at rest.
/// False, changing nothing, when anything else could happen.
bool SwipeResolver::LoneSlide(size_t i, Direction direction) {
    Mover& player = movers_[i];
    const int from = player.piece.cell;
    const ModelCell& here = m_.At(from);
    if (here.button >= 0 || (here.sand >= 0 && here.sand != player.piece.lastSand)) return false;
    const int run = m_.PlainRun(from, direction);
    if (run + 2 > maxSteps_) return false;
    // Plain cells are on the board, so each is one stride on from the one before.
    const std::ptrdiff_t stride = run > 0 ? m_.Step(from, direction) - from : 0;
    const int end = static_cast<int>(from + run * stride);
    const int stop = m_.Step(end, direction);
    const std::int32_t* occupant = occupant_.data();
    if (stop < 0 || m_.At(stop).type != CellType::Wall || occupant[stop] != kFree) return false;
    for (std::ptrdiff_t ahead = from + stride, k = 0; k < run; ahead += stride, ++k)
        if (occupant[ahead] != kFree) return false;
    if (m_.At(stop).stone) met_ |= kMetStone;
    player.involved = true;
    involved_.push_back(static_cast<std::uint32_t>(i));
    step_ = run + 2;
    if (run == 0) return true;
    Lift(i, from);
    player.piece.cell = end;
    Place(i, end);
    player.moved = true;
    return true;
}

void SwipeResolver::Involve(size_t i) {
    if (movers_[i].involved) return;
    movers_[i].involved = true;
    const auto index = static_cast<std::uint32_t>(i);
    if (involved_.empty() || involved_.back() < index)
        involved_.push_back(index);
    else
        involved_.insert(std::upper_bound(involved_.begin(), involved_.end(), index), index);
}

// What is where --------------------------------------------------------------------------

void SwipeResolver::Place(size_t i, int cell) {
    std::int32_t& here = occupant_[static_cast<size_t>(cell)];
    here = here == kFree ? static_cast<std::int32_t>(i) : kMany;
}

void SwipeResolver::Lift(size_t i, int cell) {
    std::int32_t& here = occupant_[static_cast<size_t>(cell)];
    if (here != kMany) {
        here = kFree;
        return;
    }
    here = kFree;
    for (size_t j = 0; j < movers_.size(); ++j)
        if (j != i && movers_[j].onBoard && movers_[j].piece.cell == cell)
            here = here == kFree ? static_cast<std::int32_t>(j) : kMany;
}

/// The first block or crate, in update order, on `cell`; -1 for none.
int SwipeResolver::SolidAt(int cell) const {
    const std::int32_t here = occupant_[static_cast<size_t>(cell)];
    if (here == kFree) return -1;
    if (here != kMany)
        return movers_[static_cast<size_t>(here)].piece.kind == PieceKind::Player ? -1 : here;
    for (size_t i = 0; i < movers_.size(); ++i)
        if (movers_[i].onBoard && movers_[i].piece.kind != PieceKind::Player &&
            movers_[i].piece.cell == cell)
            return static_cast<int>(i);
    return -1;
}

bool SwipeResolver::PlayerAt(int cell) const {
    const std::int32_t here = occupant_[static_cast<size_t>(cell)];
    if (here == kFree) return false;
    if (here != kMany) return movers_[static_cast<size_t>(here)].piece.kind == PieceKind::Player;
    return std::any_of(movers_.begin(), movers_.end(), [cell](const Mover& m) {
        return m.onBoard && m.piece.kind == PieceKind::Player && m.piece.cell == cell;
    });
}

bool SwipeResolver::LockOpen(int lock) {
    probed_[static_cast<size_t>(lock)] = 1;
    if (changed_[static_cast<size_t>(lock)]) Race("a lock door is met while it opens or closes");
    return open_[static_cast<size_t>(lock)] != 0;
}

void SwipeResolver::ButtonChanged(int cell) {
    const int lock = m_.At(cell).button;
    if (lock < 0) return;
    met_ |= kMetButton;
    changed_[static_cast<size_t>(lock)] = 1;
    if (probed_[static_cast<size_t>(lock)]) Race("a lock door is met while it opens or closes");
}

/// The first thing a probe from `i` meets half a cell ahead: the sand underfoot (unless it is
/// the recorded one), then what fills the next cell, a piece before a device before the floor.
SwipeResolver::Hit SwipeResolver::FirstHit(size_t i, Direction direction) {
    const Mover& mover = movers_[i];
    const int cell = mover.piece.cell;
    const int sand = m_.At(cell).sand;
    if (sand >= 0 && sand != mover.piece.lastSand) return {HitKind::Sand, cell};
    const int next = m_.Step(cell, direction);
    if (next < 0) return {};
    if (const int solid = SolidAt(next); solid >= 0)
        return {movers_[static_cast<size_t>(solid)].piece.kind == PieceKind::Crate ? HitKind::Crate
                                                                                   : HitKind::Block,
                next, static_cast<size_t>(solid)};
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
bool SwipeResolver::DoorInLine(int cell, Direction direction) {
    for (int k = 0; k < kFinalPushReach; ++k) {
        cell = m_.Step(cell, direction);
        if (cell < 0) return false;
        const ModelCell& c = m_.At(cell);
        if (c.type == CellType::Door) return true;
        if (c.type == CellType::LockDoor && LockOpen(c.lockDoor)) return true;
    }
    return false;
}

// The swiped block's probe (GridMovement) --------------------------------------------------

bool SwipeResolver::ProbePlayer(size_t i, Direction direction) {
    Mover& player = movers_[i];
    const Hit hit = FirstHit(i, direction);
    if (over_) return true;
    switch (hit.kind) {
        case HitKind::None: {
            // Only pieces on the move have a cell they enter; off the board's edge every piece
            // at rest counts as entering the cell "none" ahead.
            const int next = m_.Step(player.piece.cell, direction);
            return next < 0 ? PlayerMeetsEntering(i, next, movers_.size(), nullptr)
                            : PlayerMeetsEntering(i, next, involved_.size(), involved_.data());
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
            // The swiped block does not turn towards a crate right behind the spring; the look
            // is a plain ray, which meets the sand underfoot first.
            const int behind = m_.Step(player.piece.cell, turn);
            const int solid = behind < 0 ? -1 : SolidAt(behind);
            const bool crateAhead =
                m_.At(player.piece.cell).sand < 0 && solid >= 0 &&
                movers_[static_cast<size_t>(solid)].piece.kind == PieceKind::Crate;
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

/// Whether a piece among `pieces` (every piece when null) is entering `next`, the cell ahead
/// of swiped block `i`: a block is a race, another swiped block a meeting.
bool SwipeResolver::PlayerMeetsEntering(size_t i, int next, size_t count,
                                        const std::uint32_t* pieces) {
    auto piece = [&](size_t k) { return pieces ? pieces[k] : k; };
    for (size_t k = 0; k < count; ++k) {
        const Mover& m = movers_[piece(k)];
        if (m.onBoard && m.piece.kind == PieceKind::Block && m.moveTo == next) {
            Race("a block is about to arrive in the cell ahead");
            return true;
        }
    }
    for (size_t k = 0; k < count; ++k) {
        const Mover& m = movers_[piece(k)];
        if (piece(k) != i && m.onBoard && m.piece.kind == PieceKind::Player && m.moveTo == next) {
            PlayersMeet();
            return true;  // another swiped block is entering it
        }
    }
    return false;
}

bool SwipeResolver::PlayerPushesBlock(size_t i, size_t b, Direction direction) {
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

// A pushed block's probe (Block) -------------------------------------------------------------

bool SwipeResolver::ProbeBlock(size_t i, Direction direction) {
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

// Shared outcomes ------------------------------------------------------------------------

/// Sand stops a piece on the sand cell it stands on and has not recorded, and records it;
/// sand ahead lets it move on.
bool SwipeResolver::StopOnSand(Mover& mover, const Hit& hit) {
    if (hit.cell != mover.piece.cell) return false;
    mover.piece.lastSand = m_.At(hit.cell).sand;
    met_ |= kMetSand;
    return true;
}

bool SwipeResolver::EnterSpike(size_t i) {
    halted_ = true;  // the level stops at once
    met_ |= kMetSpike;
    if (movers_[i].piece.colourless) return true;
    Die(movers_[i].piece.kind == PieceKind::Player ? "the swiped block hit a spike"
                                                   : "a block hit a spike");
    return true;
}

void SwipeResolver::SetSliding(size_t b, Direction direction) {
    Mover& block = movers_[b];
    if (block.moveTo >= 0) return;  // already moving: the push changes nothing
    block.direction = direction;
    block.autoMoving = true;
    Involve(b);
}

/// A push acts on a piece only when it is not already on the move: not moving, not being
/// snapped, not passing a push on, and for a crate no push of its own waiting or running. A
/// snap made while the touch is read still runs at the first physics step; one made in a step
/// ends with the moves begun in that step.
bool SwipeResolver::Busy(size_t i) const {
    const Mover& m = movers_[i];
    if (m.piece.kind == PieceKind::Crate) return m.crateStep >= 0;
    return m.moveTo >= 0 || m.pushStep == step_ || m.snapStep == step_ ||
           (m.snapStep == 0 && step_ == 1);
}

/// Two swiped blocks meet; that depends on when each set off if they did not set off
/// together.
void SwipeResolver::PlayersMeet() {
    if (startAttempts_.empty()) return;
    const int first = startAttempts_.front();
    if (std::any_of(startAttempts_.begin(), startAttempts_.end(),
                    [first](int a) { return a != first; }))
        Race("two swiped blocks that set off apart meet");
}

void SwipeResolver::NotePush() {
    ++pushes_;
    if (players_ > 1) Race("several swiped blocks and a push");
    if (secondProbe_ && m_.customMoveTimes_) Race("a push with pieces of other move times");
}

void SwipeResolver::PushCrate(size_t crate, Direction direction) {
    NotePush();
    movers_[crate].crateStep = step_;
    ++cratesDue_;
    movers_[crate].crateDirection = direction;
    Involve(crate);
}

/// A crate moves one cell one frame after its push, after the step that follows.
void SwipeResolver::MoveCrate(size_t i) {
    Mover& crate = movers_[i];
    crate.crateStep = -1;
    --cratesDue_;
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
        ahead.type == CellType::Spring || SolidAt(next) >= 0 || PlayerAt(next))
        return;
    met_ |= kMetCrate;
    ButtonChanged(crate.piece.cell);
    Lift(i, crate.piece.cell);
    if (falls) {
        crate.onBoard = false;  // dropped into the door, counting for nothing
        return;
    }
    crate.piece.cell = next;
    Place(i, next);
    ButtonChanged(next);
}

/// The moves begun in this step end; blocks that went through a door are gone; crates pushed
/// in an earlier step move.
void SwipeResolver::EndStep() {
    // No piece joins in here: the list and the movers stay where they are.
    const std::uint32_t* involved = involved_.data();
    const size_t count = involved_.size();
    Mover* movers = movers_.data();
    bool anyMoved = false;
    for (size_t at = 0; at < count; ++at) {
        const std::uint32_t i = involved[at];
        Mover& mover = movers[i];
        mover.movedLastStep = mover.moveTo >= 0;
        anyMoved = anyMoved || mover.movedLastStep;
        if (!mover.onBoard) continue;
        if (mover.leaving) {
            Lift(i, mover.piece.cell);
            mover.onBoard = false;
            ButtonChanged(mover.piece.cell);
        } else if (mover.moveTo >= 0) {
            ButtonChanged(mover.piece.cell);
            Lift(i, mover.piece.cell);
            mover.piece.cell = mover.moveTo;
            mover.moveTo = -1;
            Place(i, mover.piece.cell);
            ButtonChanged(mover.piece.cell);
        }
        if (over_) return;
    }
    if (won_) {
        over_ = true;
        return;
    }
    if (cratesDue_ == 0) return;
    for (size_t at = 0; at < count; ++at) {
        const std::uint32_t i = involved[at];
        const Mover& mover = movers[i];
        if (!mover.onBoard || mover.crateStep < 0 || mover.crateStep >= step_) continue;
        if (anyMoved) {
            Race("a crate moves while another piece slides");
            return;
        }
        MoveCrate(i);
        if (over_) return;
    }
}

void SwipeResolver::Die(const char* why) {
    End(SwipeResult::Dead, why);
}

const SwipeOutcome& SwipeResolver::Race(const char* why) {
    return End(SwipeResult::TimingDependent, why);
}

const SwipeOutcome& SwipeResolver::End(SwipeResult result, const char* why) {
    if (!over_) {
        over_ = true;
        result_ = result;
        why_ = why;
    }
    return out_;
}

const SwipeOutcome& SwipeResolver::Finish() {
    out_.blocksLeft = blocksLeft_;
    out_.steps = step_;
    out_.met = met_;
    out_.why = "";
    out_.position.pieces.clear();
    changeCount_ = 0;
    if (over_ && result_ != SwipeResult::Rest) {
        out_.result = result_;
        out_.why = why_;
        return out_;
    }
    out_.result = won_ ? SwipeResult::Won : SwipeResult::Rest;
    if (!won_ && halted_) {
        out_.result = SwipeResult::Stuck;
        out_.why = "the final push did not take the last block out";
    }
    // The pieces no swipe touched rest where they were; the finger lifts: a swiped block that
    // has not moved, and whose push's snap has ended, forgets its sand.
    auto note = [this](std::uint32_t i) {
        const Mover& mover = movers_[i];
        PieceChange& change = changes_[changeCount_++];
        change.at = i;
        change.gone = !mover.onBoard;
        change.piece = mover.piece;
        if (mover.piece.kind == PieceKind::Player && !mover.moved && !mover.snapping)
            change.piece.lastSand = -1;
    };
    for (const std::uint32_t i : involved_)
        note(i);
    for (const std::uint32_t i : playerIds_)
        if (!movers_[i].involved) note(i);
    return out_;
}

}  // namespace slidegate
