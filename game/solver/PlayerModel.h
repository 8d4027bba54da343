// PlayerModel.h: simple simulated players that pick their next swipe from the resting board,
// for playtests of the campaign.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/solver/BoardModel.h"

namespace slidegate {

enum class PlayerKind : std::uint8_t {
    Random,  ///< any of the four swipes; restarts after a while without progress
    Greedy,  ///< looks a few swipes ahead and prefers those that bring blocks nearer a door
};

/// "random" or "greedy".
const char* PlayerKindName(PlayerKind kind);

/// One simulated player: every choice comes from its own seeded generator, so the same seed
/// and the same boards give the same choices.
class PlayerModel {
  public:
    PlayerModel(PlayerKind kind, std::uint64_t seed);

    PlayerKind kind() const { return kind_; }
    /// Another level: forgets the positions it met on the last one.
    void NewLevel();
    /// A fresh board of the same level: the swipes made start again from none.
    void NewAttempt(int blocks);
    /// The next swipe from `position`.
    Direction Choose(const BoardModel& model, const ModelPosition& position);
    /// Records what the last swipe left on the board (blocks still to take out).
    void Saw(int blocksLeft);
    /// The restart rule: the player gives the attempt up (restarts the level) after too many
    /// swipes in a row that took no block out, and the greedy player also when it sees no
    /// swipe that changes the board without losing it (a dead end it then avoids on this
    /// level's later attempts).
    bool WantsRestart() const;
    /// Seconds the player looks at the board before its next swipe.
    double ThinkSeconds();

  private:
    /// The best the greedy player sees after `direction` and `depth` more swipes.
    double Score(const BoardModel& model, const ModelPosition& from, Direction direction,
                 int depth) const;

    PlayerKind kind_;
    std::mt19937_64 rng_;
    std::unordered_map<std::string, int> seen_;  ///< positions met on this level, by key
    std::unordered_set<std::string> deadEnds_;   ///< positions it had to give up, this level
    bool stuck_ = false;
    int blocksLeft_ = 0;
    int swipesWithoutProgress_ = 0;
};

/// The sum over the blocks still on the board of each one's fewest steps (as the crow walks,
/// around nothing) to the nearest door or lock door; 0 without doors.
int DoorDistance(const BoardModel& model, const ModelPosition& position);

}  // namespace slidegate
