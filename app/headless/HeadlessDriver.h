// HeadlessDriver.h: the game driven without a player: boot, input queued frame by frame, the
// swipe, and the wait until the board rests, read straight from the game's objects. The runner,
// the screenshot tool, the window's script viewer and the solver's replay all drive through it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/GameSession.h"
#include "engine/core/FoundObject.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "game/board/BoardLegend.h"
#include "game/board/SlideLimits.h"

namespace slidegate {

class GameManager;
class Level;
class LevelMananger;

/// One movable piece (swiped block, block, crate) as it stands on the board.
struct PieceState {
    std::string id;                          ///< "r@4,1"
    BoardPiece board = BoardPiece::Nothing;  ///< Player, Block or Crate
    std::string skin;                        ///< its skeleton's skin; "" without one
    int col = 0, row = 0;
    bool onGrid = true;   ///< false when the piece stands between two cells
    bool active = true;   ///< false once it has left the board (door, spike, crate in a door)
    bool moving = false;  ///< sliding, or pushed and not yet arrived

    bool operator==(const PieceState&) const = default;
};

/// Everything that must stand still for the game to count as resting.
struct BoardState {
    std::string scene;          ///< the active scene's name
    int sceneLoads = 0;         ///< scenes loaded since the driver started
    bool placed = false;        ///< a level is on the board; the fields below are read only then
    int state = 0;              ///< the play state (GameStates)
    bool acceptsSwipes = true;  ///< the game takes swipes (GameManager's isTouch)
    int blocksLeft = 0;
    std::vector<PieceState> pieces;  ///< in the tree's order: blocks and crates, then players
    std::vector<bool> openLocks;     ///< each lock door, in the tree's order: open
    bool lockTurning = false;        ///< a lock door's label is still on its way
    bool pieceLost = false;  ///< the swiped block or a block still to leave is hidden (it died)
    bool animating = false;  ///< a shown piece plays a one-shot skeleton animation

    bool operator==(const BoardState&) const = default;
};

/// A swiped block, block or crate that is sliding, or pushed and not yet arrived.
bool PieceMoving(sg::Node& node);

/// How long the game must stand still before it counts as resting.
struct RestRule {
    int quietFrames = 0;            ///< frames in a row with nothing moving or changing
    int quietFramesWithTweens = 0;  ///< the same while some tween has not ended
    bool animationsCount = false;   ///< a one-shot animation counts as movement
    bool lockDoorsCount = false;    ///< a lock door's turning label counts as movement
    /// The frame a piece stops (a lock door's label arrives) on is already quiet; else the end
    /// of its move counts as a change, and stillness is counted from the frame after.
    bool stopFrameIsQuiet = false;
    /// A piece that has left the board is still, whatever its move flags say.
    bool hiddenPiecesRest = false;
};

/// A script's `settle`: a second of stillness, animations played out, so what follows starts
/// from a quiet screen; a lock door's turning label is not waited for.
inline constexpr RestRule kScriptRest{60, 60, true, false, false, false};
/// The solver's replay: the board rests as soon as its pieces stop. A crate waits one frame
/// before it moves and a block hides one frame after its door, hence three frames; a tween
/// (a push's snap, even of a block that cannot move, clears the pusher's move flag when it
/// ends) is waited out for longer than a snap lasts.
inline constexpr RestRule kReplayRest{3, 12, false, true, true, true};

/// A swipe as the player makes it: from the screen's centre, this far, in kSwipeMoves moves.
inline constexpr float kSwipePixels = 120;

/// What pressing a shown panel's button by name came to.
enum class PressResult { Pressed, PanelNotShown, NoSuchButton, NotPressable };

class HeadlessDriver {
  public:
    /// Counts scene loads and broken board invariants of `session` from now on.
    explicit HeadlessDriver(GameSession& session);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    GameSession& session() { return session_; }
    /// Boots the session's scene (see GameSession::Boot); false when the level cannot be placed.
    bool Boot();

    /// Queues one frame of input; frames run one by one, each with its own queued input.
    void QueueFrame(sg::InputFrame frame);
    void QueueTouch(sg::TouchPhase phase, sg::Vec2 at, bool pointer = false);
    /// A key released on its own frame, the held touch (if any) still held.
    void QueueKey(sg::KeyCode key);
    /// Runs one frame with the next queued input; with nothing queued a held touch stays held.
    /// A full-screen advert takes the input: the game below gets none.
    void RunFrame();
    /// Runs frames until the queued input is used up.
    void Drain();
    /// A fresh touch at the screen's centre, `moves` Moved events to `pixels` along
    /// `direction` (screen y grows upwards), one phase a frame, then lifted.
    void Swipe(sg::Vec2 direction, float pixels = kSwipePixels, int moves = kSwipeMoves);
    /// Presses the button field `button` of the shown panel of class `panel` (the topmost one
    /// shown of that class), as a player's press on it does; runs no frame.
    PressResult Press(std::string_view panel, std::string_view button);
    /// Runs frames until the game rests by `rule` or `ended` says the play is over, at most
    /// `maxSeconds` of game time. False when it did not come to rest in time.
    bool Settle(double maxSeconds, const RestRule& rule,
                const std::function<bool(const BoardState&)>& ended = {});

    /// The game as it is now; `animations`: look for one-shot animations too (a walk of every
    /// shown node), else `animating` stays false.
    BoardState Board(bool animations = true) const;
    sg::Vec2 ScreenCentre() const;
    sg::Vec2 touchAt() const { return touchAt_; }
    int sceneLoads() const { return sceneLoads_; }
    int invariantBreaks() const { return invariantBreaks_; }

    /// Runs after every frame (the window's viewer presents it there); once it returns false it
    /// is dropped and the frames run on without it.
    void SetAfterFrame(std::function<bool()> afterFrame) { afterFrame_ = std::move(afterFrame); }

  private:
    struct Tracked;
    /// The level's pieces and lock doors, found once per level: walking the whole board every
    /// frame would cost more than the frame.
    const std::vector<Tracked>& Track(Level& level) const;

    GameSession& session_;
    std::deque<sg::InputFrame> queue_;
    bool touchDown_ = false;
    sg::Vec2 touchAt_;
    int sceneLoads_ = 0;
    int invariantBreaks_ = 0;
    int logSink_ = 0;
    std::function<bool()> afterFrame_;
    // Looked up every frame: found once, not searched for in the whole scene each time.
    mutable sg::FoundObject<LevelMananger> manager_;
    mutable sg::FoundObject<GameManager> game_;
    mutable std::vector<Tracked> tracked_;
    mutable sg::Ref<Level> trackedLevel_;
};

}  // namespace slidegate
