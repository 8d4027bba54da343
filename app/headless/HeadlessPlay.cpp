// HeadlessPlay.cpp: plays a level swipe by swipe in the headless game and reads the board back.
#include "app/headless/HeadlessPlay.h"

#include <stdexcept>

#include "engine/asset/Assets.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/scenes/GameSetup.h"

namespace slidegate {
namespace {

// Level 2 of a player who has seen the tutorial: no tutorial, unlock popup or hard-level
// notice halts the board, whatever the file holds.
constexpr int kMapLevel = 1;

}  // namespace

HeadlessPlay::HeadlessPlay(const std::filesystem::path& levelFile) {
    SessionOptions options;
    options.levelFile = levelFile;
    options.recordFields = {{"mapLevel", std::to_string(kMapLevel)},
                            {"currentMap", std::to_string(kMapLevel)},
                            {"tutorial", "false"}};
    session_ = std::make_unique<GameSession>(options);
    driver_ = std::make_unique<HeadlessDriver>(*session_);
    if (!driver_->Boot()) throw std::runtime_error("the level could not be started");
    loadsAtStart_ = driver_->sceneLoads();
    Settle(5);
}

HeadlessPlay::~HeadlessPlay() = default;

bool HeadlessPlay::Restart() {
    // A win raised the level number; play level 2 again.
    if (Game::Data) {
        UserData& user = Game::Data->Load<UserData>();
        user.mapLevel = user.currentMap = kMapLevel;
    }
    session_->engine().LoadSceneNow(GameScenes::Game);
    loadsAtStart_ = driver_->sceneLoads();
    if (!driver_->Board(false).placed) return false;
    Settle(5);
    return true;
}

bool HeadlessPlay::Load(const std::filesystem::path& levelFile) {
    sg::Assets::SetOverride("Levels/", levelFile);
    return Restart();
}

void HeadlessPlay::Idle(int frames) {
    for (int i = 0; i < frames; ++i)
        driver_->RunFrame();
}

BoardRest HeadlessPlay::Swipe(Direction direction, double maxSeconds) {
    const int breaks = driver_->invariantBreaks();
    driver_->Swipe(DirectionVector(direction));
    const bool settled = Settle(maxSeconds);
    BoardRest rest = Rest();
    rest.settled = settled || rest.dead || rest.won;
    rest.overlap = driver_->invariantBreaks() != breaks;
    return rest;
}

bool HeadlessPlay::Settle(double maxSeconds) {
    return driver_->Settle(maxSeconds, kReplayRest, [this](const BoardState& board) {
        const BoardRest rest = RestOf(board);
        return rest.dead || rest.won;
    });
}

BoardRest HeadlessPlay::Rest() const {
    return RestOf(driver_->Board(false));
}

BoardRest HeadlessPlay::RestOf(const BoardState& board) const {
    BoardRest rest;
    if (!board.placed || board.sceneLoads != loadsAtStart_) {
        rest.dead = true;  // the level restarted: a death's heart loss has run
        return rest;
    }
    rest.blocksLeft = board.blocksLeft;
    bool anyBlock = false;
    for (const PieceState& piece : board.pieces) {
        rest.pieces.push_back(
            {piece.id, piece.board, piece.col, piece.row, piece.onGrid, piece.active});
        anyBlock = anyBlock || piece.board == BoardPiece::Block;
    }
    rest.openLocks = board.openLocks;
    rest.dead = board.pieceLost;
    rest.won = anyBlock && rest.blocksLeft == 0 && !rest.dead;
    rest.inputHalted = !rest.won && !rest.dead && !board.acceptsSwipes;
    rest.state = board.state;
    return rest;
}

}  // namespace slidegate
