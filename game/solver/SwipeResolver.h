// SwipeResolver.h: plays swipes on one board one after another, step by step as the game
// resolves them, reusing its working memory so a search allocates nothing per swipe.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/board/Direction.h"
#include "game/solver/BoardModel.h"

namespace slidegate {

class SwipeResolver {
  public:
    /// `loneSlides` off plays every swipe through the whole step loop, to check the shortcut
    /// for a lone swiped block that slides to a wall against it.
    explicit SwipeResolver(const BoardModel& model, bool loneSlides = true);

    /// Sets the resting position the next swipes start from.
    void From(const ModelPosition& from);
    /// The same, taking the pieces of `from`; it is left with pieces to be set anew.
    void Take(ModelPosition& from);
    /// Plays one swipe from the position `From` set and tells what it came to, but not where
    /// the pieces rest: `Changes` tells that. Valid until the next call.
    const SwipeOutcome& Play(Direction direction);
    /// After a swipe that rests or wins, the pieces it can have changed, each once; every
    /// other piece is as in the position `From` set.
    std::span<const PieceChange> Changes() const { return {changes_.data(), changeCount_}; }
    /// Plays one swipe from the position `From` set, the outcome's position built whole.
    const SwipeOutcome& Run(Direction direction);
    /// Both at once.
    const SwipeOutcome& Run(const ModelPosition& from, Direction direction);

  private:
    struct Mover {
        ModelPiece piece;
        bool onBoard = true;
        bool autoMoving = false;
        bool involved = false;  // in `involved_`: touched, pushed or sliding in this swipe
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
        std::size_t piece = 0;
    };

    void Leave();
    void SetUp();
    void Begin();
    void Reset();
    enum class StepStart { Stop, Slid, Step };
    StepStart StartStep();
    bool LoneSlide(std::size_t i, Direction direction);
    bool SlideOn(std::size_t i);
    void Involve(std::size_t i);
    void Place(std::size_t i, int cell);
    void Lift(std::size_t i, int cell);
    int SolidAt(int cell) const;
    bool PlayerAt(int cell) const;
    bool LockOpen(int lock);
    void ButtonChanged(int cell);
    Hit FirstHit(std::size_t i, Direction direction);
    bool DoorInLine(int cell, Direction direction);
    bool ProbePlayer(std::size_t i, Direction direction);
    bool PlayerMeetsEntering(std::size_t i, int next, std::size_t count,
                             const std::uint32_t* pieces);
    bool PlayerPushesBlock(std::size_t i, std::size_t b, Direction direction);
    bool ProbeBlock(std::size_t i, Direction direction);
    bool StopOnSand(Mover& mover, const Hit& hit);
    bool EnterSpike(std::size_t i);
    void SetSliding(std::size_t b, Direction direction);
    bool Busy(std::size_t i) const;
    void PlayersMeet();
    void NotePush();
    void PushCrate(std::size_t crate, Direction direction);
    void MoveCrate(std::size_t crate);
    void EndStep();
    void Die(const char* why);
    const SwipeOutcome& Race(const char* why);
    const SwipeOutcome& End(SwipeResult result, const char* why);
    const SwipeOutcome& Finish();

    const BoardModel& m_;
    std::vector<ModelPiece> from_;          // the position `From` set
    std::vector<Mover> movers_;             // as the swipe being played leaves them
    std::vector<std::uint32_t> playerIds_;  // the swiped blocks: every touch changes them
    int blocks_ = 0;
    /// The pieces touched, pushed or sliding in this swipe, in update order: the only ones a
    /// step has to visit.
    std::vector<std::uint32_t> involved_;
    /// For every cell, the piece on it: an index into `movers_`, kFree, or kMany when pieces
    /// overlap (then it is looked up piece by piece).
    std::vector<std::int32_t> occupant_;
    std::vector<char> open_, probed_, changed_;
    std::vector<int> startAttempts_;    // the Moved event that set each swiped block sliding
    std::vector<PieceChange> changes_;  // `Changes`: the first `changeCount_`, room for every piece
    std::size_t changeCount_ = 0;
    bool fresh_ = false;  // no swipe played since `From`
    bool loneSlides_ = true;
    SwipeOutcome out_;
    int blocksLeft_ = 0;
    int players_ = 0;
    int pushes_ = 0;
    int cratesDue_ = 0;  // crates pushed whose move is still to come
    int turns_ = 0;
    int step_ = 0;  // 0 while the touch is read, then the physics steps
    std::int64_t maxSteps_ = 0;
    std::uint32_t met_ = 0;
    bool secondProbe_ = false;  // a swiped block was let through although blocked
    bool halted_ = false;       // input stopped (final push, or the level halted at a spike)
    bool won_ = false;
    bool over_ = false;
    SwipeResult result_ = SwipeResult::Rest;
    const char* why_ = "";
};

}  // namespace slidegate
