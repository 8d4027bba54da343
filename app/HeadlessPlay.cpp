// HeadlessPlay.cpp: plays a level swipe by swipe in the headless game and reads the board back.
#include "app/HeadlessPlay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/asset/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/board/Block.h"
#include "game/board/BoardInvariant.h"
#include "game/board/Devices.h"
#include "game/board/GameManager.h"
#include "game/board/GridMovement.h"
#include "game/board/LevelMananger.h"
#include "game/board/Piece.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/scenes/GameSetup.h"

namespace slidegate {
namespace {

// Level 2 of a player who has seen the tutorial: no tutorial, unlock popup or hard-level
// notice halts the board, whatever the file holds.
constexpr int kMapLevel = 1;

// Frames in a row with nothing moving and nothing changing before the board counts as
// resting: a crate waits one frame before it moves, a block hides one frame after its door.
// Tweens must have ended too: a push's snap, even of a block that cannot move, still clears
// the pusher's move flag when it ends. A tween that never ends (some looping effect) is
// waited out for longer than a snap lasts.
constexpr int kQuietFrames = 3;
constexpr int kQuietFramesWithTweens = 12;
constexpr float kSwipePixels = 120;
constexpr int kSwipeMoves = 3;
constexpr float kClosedLabel = 1.6f;  // a closed lock door's label height (LockDoor::PlayClose)

LevelMananger* Manager() {
    auto* manager = sg::Engine::Current().FindObjectOfType<LevelMananger>();
    return manager && manager->level ? manager : nullptr;
}

bool IsMovablePiece(const Piece& piece) {
    return piece.kind == "Player" || piece.kind == "Block" || piece.kind == "WoodBlock";
}

}  // namespace

struct HeadlessPlay::Tracked {
    sg::Ref<sg::Node> node;
    std::string id, kind;
    sg::Ref<GridMovement> player;
    sg::Ref<Block> block;
    sg::Ref<WoodBlock> crate;
    sg::Ref<LockDoor> lock;

    bool Moving() const {
        if (!node || !node->activeInHierarchy()) return false;  // gone, whatever its flags say
        if (player) return player->isMoving || player->isAutoMoving;
        if (block) return block->isMoving || block->isAutoMoving;
        if (crate) return crate->isMoving;
        return false;
    }
    /// A lock door rests once its label has reached its height and its boxes switched.
    bool Turning() const {
        if (!lock || !lock->Label) return false;
        const float height = lock->Label->localScale().y;
        const bool open = lock->BoxDoor && lock->BoxDoor->enabled();
        return open ? std::abs(height - 1) > 1e-4f : std::abs(height - kClosedLabel) > 1e-4f;
    }
};

HeadlessPlay::HeadlessPlay(const std::filesystem::path& levelFile) {
    SessionOptions options;
    options.levelFile = levelFile;
    options.recordFields = {{"mapLevel", std::to_string(kMapLevel)},
                            {"currentMap", std::to_string(kMapLevel)},
                            {"tutorial", "false"}};
    session_ = std::make_unique<GameSession>(options);
    logSink_ = sg::Log::AddSink([this](const sg::LogEntry& entry) {
        if (entry.text.starts_with(BoardInvariantCheck::kMessage)) ++invariantBreaks_;
    });
    session_->engine().SetSceneLoadedListener([this](sg::Scene&, bool) { ++sceneLoads_; });
    if (!session_->BootToLevel()) throw std::runtime_error("the level could not be started");
    Track();
    Settle(5);
}

HeadlessPlay::~HeadlessPlay() {
    sg::Log::RemoveSink(logSink_);
}

void HeadlessPlay::Track() {
    tracked_.clear();
    loadsAtStart_ = sceneLoads_;
    LevelMananger* manager = Manager();
    if (!manager) return;
    manager->level->node()->Walk([&](sg::Node& node) {
        auto* piece = node.GetComponent<Piece>();
        if (!piece) return true;
        Tracked t;
        t.node = &node;
        t.id = piece->id;
        t.kind = piece->kind;
        t.lock = node.GetComponent<LockDoor>();
        if (IsMovablePiece(*piece)) {
            t.player = node.GetComponent<GridMovement>();
            t.block = node.GetComponent<Block>();
            t.crate = node.GetComponent<WoodBlock>();
        } else if (!t.lock) {
            return true;
        }
        tracked_.push_back(std::move(t));
        return true;
    });
}

bool HeadlessPlay::Restart() {
    // A win raised the level number; play level 2 again.
    if (Game::Data) {
        UserData& user = Game::Data->Load<UserData>();
        user.mapLevel = user.currentMap = kMapLevel;
    }
    session_->engine().LoadSceneNow(GameScenes::Game);
    Track();
    if (!Manager()) return false;
    Settle(5);
    return true;
}

bool HeadlessPlay::Load(const std::filesystem::path& levelFile) {
    sg::Assets::SetOverride("Levels/", levelFile);
    return Restart();
}

void HeadlessPlay::Idle(int frames) {
    for (int i = 0; i < frames; ++i)
        session_->Frame();
}

BoardRest HeadlessPlay::Swipe(Direction direction, double maxSeconds) {
    const sg::Vec2 start{session_->options().screenWidth / 2.f,
                         session_->options().screenHeight / 2.f};
    const sg::Vec2 step = DirectionVector(direction);  // screen y grows upwards, as world y
    auto touch = [this](sg::TouchPhase phase, sg::Vec2 at) {
        sg::InputFrame frame;
        frame.touches.push_back({0, phase, at});
        frame.pointerPosition = at;
        session_->engine().input().QueueFrame(std::move(frame));
        session_->Frame();
    };
    const int breaks = invariantBreaks_;
    touch(sg::TouchPhase::Began, start);
    for (int k = 1; k <= kSwipeMoves; ++k)
        touch(sg::TouchPhase::Moved, start + step * (kSwipePixels * k / kSwipeMoves));
    touch(sg::TouchPhase::Ended, start + step * kSwipePixels);
    const bool settled = Settle(maxSeconds);
    BoardRest rest = Rest();
    rest.settled = settled || rest.dead || rest.won;
    rest.overlap = invariantBreaks_ != breaks;
    return rest;
}

bool HeadlessPlay::Quiet() {
    for (const Tracked& t : tracked_)
        if (t.Moving() || t.Turning()) return false;
    return true;
}

bool HeadlessPlay::Settle(double maxSeconds) {
    const int maxFrames = static_cast<int>(maxSeconds * 60 + 0.5);
    BoardRest last = Rest();
    int quiet = 0;
    for (int i = 0; i < maxFrames; ++i) {
        session_->Frame();
        BoardRest now = Rest();
        if (now.dead || now.won) return true;
        quiet = Quiet() && now == last ? quiet + 1 : 0;
        last = std::move(now);
        if (quiet >= kQuietFramesWithTweens || (quiet >= kQuietFrames && sg::Tweens::Count() == 0))
            return true;
    }
    return false;
}

BoardRest HeadlessPlay::Rest() {
    BoardRest rest;
    LevelMananger* manager = Manager();
    if (!manager || sceneLoads_ != loadsAtStart_) {
        rest.dead = true;  // the level restarted: a death's heart loss has run
        return rest;
    }
    const Level& level = *manager->level;
    const auto& blocks = *manager->lsBlock;
    rest.blocksLeft = static_cast<int>(blocks.size());
    bool anyBlock = false;
    for (const Tracked& t : tracked_) {
        if (t.lock) {
            rest.openLocks.push_back(t.lock->BoxDoor && t.lock->BoxDoor->enabled());
            continue;
        }
        if (!t.node) continue;
        RestingPiece out;
        out.id = t.id;
        out.kind = t.kind;
        const sg::Vec3 at = t.node->position();
        const auto cell = level.CellOf(at);
        out.col = cell[0];
        out.row = cell[1];
        const sg::Vec3 centre = level.CellCenter(cell[0], cell[1]);
        out.onGrid = std::abs(centre.x - at.x) < 0.01f && std::abs(centre.y - at.y) < 0.01f;
        out.active = t.node->activeInHierarchy();
        anyBlock = anyBlock || t.block;
        // A block that left through a door is off the list; one hidden on the list died.
        if (!out.active && (t.player || (t.block && std::find(blocks.begin(), blocks.end(),
                                                              t.block.get()) != blocks.end())))
            rest.dead = true;
        rest.pieces.push_back(std::move(out));
    }
    rest.won = anyBlock && rest.blocksLeft == 0 && !rest.dead;
    auto* game = sg::Engine::Current().FindObjectOfType<GameManager>();
    rest.inputHalted = !rest.won && !rest.dead && game && !game->isTouch;
    rest.state = static_cast<int>(manager->_state);
    return rest;
}

}  // namespace slidegate
