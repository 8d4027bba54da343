// HeadlessPlay.h: levels played in the real game without a window, swipe by swipe, with
// the resting board read back after each swipe (the solver's replay and its agreement test).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/HeadlessDriver.h"
#include "app/session/GameSession.h"
#include "game/board/BoardLegend.h"
#include "game/board/Direction.h"

namespace slidegate {

/// A piece of the board as it rests: its id ("r@4,1"), what it is, and where it stands.
struct RestingPiece {
    std::string id;
    BoardPiece board = BoardPiece::Nothing;  ///< Player, Block or Crate
    int col = 0, row = 0;
    bool onGrid = true;  ///< false when the piece stopped between two cells
    bool active = true;  ///< false once it has left the board (door, spike, crate in a door)

    bool operator==(const RestingPiece&) const = default;
};

/// What the board shows once everything has stopped.
struct BoardRest {
    std::vector<RestingPiece> pieces;  ///< every swiped block, block and crate, in the tree's order
    int blocksLeft = 0;
    bool dead = false;  ///< a swiped block or a block died (spike, door) or the level restarted
    bool won = false;   ///< no block left
    bool inputHalted = false;  ///< swipes are no longer accepted (after a final push that failed)
    bool settled = true;       ///< false when the board did not come to rest in time
    bool overlap = false;      ///< two solid pieces overlapped during the swipe (board invariant)
    std::vector<bool> openLocks;  ///< each lock door, in reading order: open
    int state = 0;                ///< the play state (GameStates)

    bool operator==(const BoardRest&) const = default;
};

class HeadlessPlay {
  public:
    /// Boots the game (fresh data folder, virtual clock) with `levelFile` as every level.
    /// Throws std::runtime_error when the game cannot start.
    explicit HeadlessPlay(const std::filesystem::path& levelFile);
    ~HeadlessPlay();

    /// (Re)starts the level from its first position and waits until it rests; false when the
    /// level cannot be placed.
    bool Restart();
    /// Plays another level file from now on, in the same run of the game (a boot is slow).
    bool Load(const std::filesystem::path& levelFile);
    /// One swipe as `slidegate sim`'s `swipe DIR` makes it, lifted while the piece may still
    /// be sliding; then runs frames until the board rests (at most `maxSeconds` of game time).
    BoardRest Swipe(Direction direction, double maxSeconds = 30);
    /// Runs `frames` frames without input: the player waits a moment before the next swipe,
    /// which moves the swipe to another point of the physics step's cycle.
    void Idle(int frames);
    /// The board as it is now.
    BoardRest Rest() const;

  private:
    BoardRest RestOf(const BoardState& board) const;
    bool Settle(double maxSeconds);

    std::unique_ptr<GameSession> session_;
    std::unique_ptr<HeadlessDriver> driver_;
    int loadsAtStart_ = 0;
};

}  // namespace slidegate
