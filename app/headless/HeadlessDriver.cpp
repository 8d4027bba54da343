// HeadlessDriver.cpp: input queued frame by frame, the swipe, and the wait until the board rests.
#include "app/headless/HeadlessDriver.h"

#include <algorithm>
#include <cmath>

#include "app/headless/SimAds.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/board/Block.h"
#include "game/board/BoardInvariant.h"
#include "game/board/Devices.h"
#include "game/board/GameManager.h"
#include "game/board/GridMovement.h"
#include "game/board/LevelMananger.h"
#include "game/board/Piece.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelFields.h"

namespace slidegate {
namespace {

/// A lock door rests once its label has reached its height and its boxes switched.
bool Turning(const LockDoor& lock) {
    // Without a label there is no height to wait for, so the door counts as at rest.
    if (!lock.Label) return false;
    const float height = lock.Label->localScale().y;
    // The box tells which height the label is heading for: 1 when enabled, kClosedLabelHeight when
    // not. A box that has switched ahead of its label therefore still counts as turning.
    const bool open = lock.BoxDoor && lock.BoxDoor->enabled();
    return open ? std::abs(height - 1) > 1e-4f
                : std::abs(height - LockDoor::kClosedLabelHeight) > 1e-4f;
}

// Takes the board as already filtered by the rule: Settle clears `lockTurning` beforehand when
// lock doors do not count.
bool Moving(const BoardState& board, const RestRule& rule) {
    return board.lockTurning || (rule.animationsCount && board.animating) ||
           std::any_of(board.pieces.begin(), board.pieces.end(), [&rule](const PieceState& p) {
               // A hidden piece whose move flag is still set would hold up the wait, unless the
               // rule lets hidden pieces rest.
               return p.moving && (p.active || !rule.hiddenPiecesRest);
           });
}

}  // namespace

// The first of the three components found decides alone, and a node with none of them never moves.
bool PieceMoving(sg::Node& node) {
    if (auto* move = node.GetComponent<GridMovement>()) return move->isMoving || move->isAutoMoving;
    if (auto* block = node.GetComponent<Block>()) return block->isMoving || block->isAutoMoving;
    if (auto* crate = node.GetComponent<WoodBlock>()) return crate->isMoving;
    return false;
}

// Defined before the constructor, which may destroy the list if it throws.
struct HeadlessDriver::Tracked {
    // The level may destroy a node while it is listed; Board then finds the reference null and
    // skips the entry.
    sg::Ref<sg::Node> node;
    std::string id;
    BoardPiece board = BoardPiece::Nothing;
    sg::Ref<LockDoor> lock;
    sg::Ref<sg::SkeletonAnimation> skeleton;
    sg::Ref<Block> block;
    bool player = false;
};

// The log sink captures `this`, so the destructor has to remove it before the counters go.
HeadlessDriver::HeadlessDriver(GameSession& session) : session_(session) {
    logSink_ = sg::Log::AddSink([this](const sg::LogEntry& entry) {
        // Breaks are counted by the opening words of the log message, so the check has to log its
        // text starting with kMessage.
        if (entry.text.starts_with(BoardInvariantCheck::kMessage)) ++invariantBreaks_;
    });
    session_.engine().SetSceneLoadedListener([this](sg::Scene&, bool) { ++sceneLoads_; });
}

HeadlessDriver::~HeadlessDriver() {
    sg::Log::RemoveSink(logSink_);
}

bool HeadlessDriver::Boot() {
    return session_.Boot();
}

void HeadlessDriver::QueueFrame(sg::InputFrame frame) {
    queue_.push_back(std::move(frame));
}

// Every touch uses finger 0, so only one finger is down at a time. With `pointer`, the mouse
// button is held too, and let go on the frame that ends the touch.
void HeadlessDriver::QueueTouch(sg::TouchPhase phase, sg::Vec2 at, bool pointer) {
    sg::InputFrame frame;
    frame.touches.push_back({0, phase, at});
    frame.pointerDown = pointer && phase != sg::TouchPhase::Ended;
    frame.pointerPosition = at;
    queue_.push_back(std::move(frame));
}

// RunFrame adds the held touch only when the queue is empty, so a key's frame must carry it itself
// or the finger would seem to vanish for a frame. Whether it is held is read now, not when the
// frame runs: a touch still waiting in the queue is not seen.
void HeadlessDriver::QueueKey(sg::KeyCode key) {
    sg::InputFrame frame;
    frame.keysReleased.push_back(key);
    if (touchDown_) frame.touches.push_back({0, sg::TouchPhase::Stationary, touchAt_});
    queue_.push_back(std::move(frame));
}

// The frame's input is the oldest queued one, else the finger still held where it last was, else
// nothing.
void HeadlessDriver::RunFrame() {
    sg::InputFrame frame;
    if (!queue_.empty()) {
        frame = std::move(queue_.front());
        queue_.pop_front();
    } else if (touchDown_) {
        frame.touches.push_back({0, sg::TouchPhase::Stationary, touchAt_});
    }
    // Followed before an advert can blank the input, so a release made under an advert still ends
    // the held touch.
    for (const auto& t : frame.touches) {
        touchAt_ = t.position;
        touchDown_ = t.phase != sg::TouchPhase::Ended && t.phase != sg::TouchPhase::Canceled;
    }
    // The queued frame is used up all the same; it is not put off until the advert closes.
    if (AdvertOnScreen()) frame = sg::InputFrame{};
    session_.engine().input().QueueFrame(std::move(frame));
    session_.Frame();
    // Once the callback returns false it is dropped, and later frames run without it.
    if (afterFrame_ && !afterFrame_()) afterFrame_ = nullptr;
}

void HeadlessDriver::Drain() {
    while (!queue_.empty())
        RunFrame();
}

PressResult HeadlessDriver::Press(std::string_view panel, std::string_view button) {
    auto* ui = session_.engine().FindObjectOfType<GameUI>();
    UIElement* shown = nullptr;
    // There is no break, so when several shown elements share the class name the last one is
    // taken.
    if (ui)
        for (UIElement* element : ui->ActiveElements)
            if (element->ClassName() == panel) shown = element;
    if (!shown) return PressResult::PanelNotShown;
    // The panel reports its fields to the visitor, and the button is then looked up among them by
    // name.
    PanelFields fields;
    shown->VisitFields(fields);
    sg::Button* pressed = fields.Button(button);
    if (!pressed) return PressResult::NoSuchButton;
    // Presses the button directly, without a touch and without running a frame.
    return pressed->Press() ? PressResult::Pressed : PressResult::NotPressable;
}

sg::Vec2 HeadlessDriver::ScreenCentre() const {
    return {session_.options().screenWidth / 2.f, session_.options().screenHeight / 2.f};
}

// With 100 pixels and 4 moves the finger goes down at the centre, moves to 25, 50, 75 and 100
// pixels, then lifts at 100: six frames. Input queued earlier runs first, as Drain empties the
// whole queue.
void HeadlessDriver::Swipe(sg::Vec2 direction, float pixels, int moves) {
    moves = std::max(1, moves);
    const sg::Vec2 start = ScreenCentre();
    QueueTouch(sg::TouchPhase::Began, start);
    for (int k = 1; k <= moves; ++k)
        QueueTouch(sg::TouchPhase::Moved, start + direction * (pixels * k / moves));
    QueueTouch(sg::TouchPhase::Ended, start + direction * pixels);
    Drain();
}

bool HeadlessDriver::Settle(double maxSeconds, const RestRule& rule,
                            const std::function<bool(const BoardState&)>& ended) {
    // Seconds become frames at 60 a second, rounded to the nearest: 1.51 seconds is 90.6, so 91
    // frames. At zero no frame runs and the result is false.
    const int maxFrames = static_cast<int>(maxSeconds * 60 + 0.5);
    // What the rule does not watch is taken out before two frames are compared; whether
    // anything still moves is read before a piece's move flags are.
    const auto watched = [&rule](BoardState& board) {
        if (!rule.lockDoorsCount) board.lockTurning = false;
        const bool moving = Moving(board, rule);
        // The frame on which a piece stops differs from the one before only in its flag. With the
        // flags cleared the two compare equal and that frame already counts as quiet; otherwise
        // the count would start one frame later.
        if (rule.stopFrameIsQuiet) {
            board.lockTurning = false;
            for (PieceState& piece : board.pieces)
                piece.moving = false;
        }
        return moving;
    };
    // The board before the first frame is the first one compared, so a board already at rest
    // starts counting at once.
    BoardState last = Board(rule.animationsCount);
    watched(last);
    int quiet = 0;
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame();
        BoardState now = Board(rule.animationsCount);
        // Asked before the filtering, so `ended` sees the lock and move flags as they are.
        if (ended && ended(now)) return true;
        const bool moving = watched(now);
        // Any change or movement starts the count again from zero, so the quiet frames must follow
        // one another.
        quiet = now == last && !moving ? quiet + 1 : 0;
        last = std::move(now);
        // A tween that never finishes would block the shorter wait for ever, so a longer quiet
        // stretch is enough by itself. With limits of, say, 3 and 30, a still board settles after
        // 3 frames when no tween is left, and after 30 when one is.
        if (quiet >= rule.quietFramesWithTweens ||
            (quiet >= rule.quietFrames && sg::Tweens::Count() == 0))
            return true;
    }
    return false;
}

// The tree is walked once and the list reused for as long as the level's address stays the same,
// since Board runs on every frame of Settle.
const std::vector<HeadlessDriver::Tracked>& HeadlessDriver::Track(Level& level) const {
    if (trackedLevel_ == &level) return tracked_;
    trackedLevel_ = &level;
    tracked_.clear();
    level.node()->Walk([&](sg::Node& node) {
        auto* piece = node.GetComponent<Piece>();
        if (!piece) return true;  // a group: the pieces are its children
        // A piece's children are its art and boxes, never pieces.
        auto* lock = node.GetComponent<LockDoor>();
        // Fixed pieces other than lock doors are left out, as they have no state to follow.
        if (!lock && !piece->Movable()) return false;
        tracked_.push_back({&node, piece->id, piece->board, lock,
                            node.GetComponent<sg::SkeletonAnimation>(), node.GetComponent<Block>(),
                            node.GetComponent<GridMovement>() != nullptr});
        return false;
    });
    return tracked_;
}

BoardState HeadlessDriver::Board(bool animations) const {
    BoardState board;
    sg::Engine& engine = session_.engine();
    board.scene = engine.activeScene().name();
    board.sceneLoads = sceneLoads_;
    auto* manager = manager_.Get(engine);
    // With no level the board keeps its defaults, and `placed` stays false to tell this from an
    // empty level.
    if (!manager || !manager->level) return board;
    board.placed = true;
    board.state = static_cast<int>(manager->_state);
    if (auto* game = game_.Get(engine)) board.acceptsSwipes = game->isTouch;
    const auto& blocks = *manager->lsBlock;
    board.blocksLeft = static_cast<int>(blocks.size());
    Level& level = *manager->level;
    for (const Tracked& t : Track(level)) {
        sg::Node* node = t.node.get();
        if (!node) continue;  // destroyed
        // Lock doors go into `openLocks` in the order of the tracked list and never become a
        // PieceState.
        if (t.lock) {
            board.openLocks.push_back(t.lock->BoxDoor && t.lock->BoxDoor->enabled());
            board.lockTurning = board.lockTurning || Turning(*t.lock);
            continue;
        }
        PieceState out;
        out.id = t.id;
        out.board = t.board;
        if (t.skeleton) out.skin = t.skeleton->skinName();
        const sg::Vec3 at = node->position();
        // The cell is given even while a piece is between two cells; `onGrid` tells whether it is
        // within 0.01 of that cell's centre on both axes.
        const auto cell = level.CellOf(at);
        out.col = cell[0];
        out.row = cell[1];
        const sg::Vec3 centre = level.CellCenter(cell[0], cell[1]);
        out.onGrid = std::abs(centre.x - at.x) < 0.01f && std::abs(centre.y - at.y) < 0.01f;
        out.active = node->activeInHierarchy();
        out.moving = PieceMoving(*node);
        // A block that left through a door is off the list; one hidden on the list died.
        if (!out.active && (t.player || (t.block && std::find(blocks.begin(), blocks.end(),
                                                              t.block.get()) != blocks.end())))
            board.pieceLost = true;
        board.pieces.push_back(std::move(out));
    }
    if (!animations) return board;
    // Hidden pieces do not animate; only what is shown can still be playing.
    level.node()->Walk(
        [&](sg::Node& n) {
            // One playing animation settles the answer, so the rest are no longer asked.
            if (auto* skeleton = n.GetComponent<sg::SkeletonAnimation>())
                board.animating = board.animating || skeleton->IsPlayingOneShot();
            return !board.animating;
        },
        false);
    return board;
}

}  // namespace slidegate
