// PlayerModel.cpp: the random and greedy players' choices, restart rule and thinking time.
#include "game/solver/PlayerModel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace slidegate {
namespace {

constexpr std::array<Direction, 4> kDirections{Direction::Up, Direction::Down, Direction::Left,
                                               Direction::Right};
// Swipes in a row that take no block out before a player restarts the level.
constexpr int kRandomPatience = 20;
constexpr int kGreedyPatience = 15;
// Swipes the greedy player looks ahead (every sequence of them).
constexpr int kGreedyLookahead = 3;
// The greedy player's slips: now and then it swipes without looking.
constexpr double kGreedySlip = 0.1;
// Seconds of thought before a swipe, drawn evenly from [low, high].
constexpr double kRandomThink[2] = {0.4, 1.2};
constexpr double kGreedyThink[2] = {1.0, 2.5};

// The greedy player's weights, for the board after its look ahead: a win beats everything, a death
// or a stuck board is avoided, every block taken out is worth far more than a step nearer a door,
// and a position already seen on this level is worth less each time: it does not swipe back and
// forth, and a later attempt tries what the earlier ones did not.
constexpr double kWin = 1e6, kLoss = -1e5, kRace = -1e3, kPerBlock = 1e3, kPerStep = 10,
                 kPerVisit = 200;

}  // namespace

const char* PlayerKindName(PlayerKind kind) {
    return kind == PlayerKind::Random ? "random" : "greedy";
}

PlayerModel::PlayerModel(PlayerKind kind, std::uint64_t seed) : kind_(kind), rng_(seed) {}

void PlayerModel::NewLevel() {
    seen_.clear();
    deadEnds_.clear();
}

void PlayerModel::NewAttempt(int blocks) {
    stuck_ = false;
    blocksLeft_ = blocks;
    swipesWithoutProgress_ = 0;
}

void PlayerModel::Saw(int blocksLeft) {
    swipesWithoutProgress_ = blocksLeft < blocksLeft_ ? 0 : swipesWithoutProgress_ + 1;
    blocksLeft_ = blocksLeft;
}

bool PlayerModel::WantsRestart() const {
    return stuck_ || swipesWithoutProgress_ >=
                         (kind_ == PlayerKind::Random ? kRandomPatience : kGreedyPatience);
}

double PlayerModel::ThinkSeconds() {
    const double* range = kind_ == PlayerKind::Random ? kRandomThink : kGreedyThink;
    return std::uniform_real_distribution<double>(range[0], range[1])(rng_);
}

int DoorDistance(const BoardModel& model, const ModelPosition& position) {
    std::vector<int> doors;
    for (int cell = 0; cell < model.cols() * model.rows(); ++cell) {
        const CellType type = model.At(cell).type;
        if (type == CellType::Door || type == CellType::LockDoor) doors.push_back(cell);
    }
    if (doors.empty()) return 0;
    int total = 0;
    for (const ModelPiece& piece : position.pieces) {
        if (piece.kind != PieceKind::Block) continue;
        int nearest = std::numeric_limits<int>::max();
        for (int door : doors)
            nearest =
                std::min(nearest, std::abs(door % model.cols() - piece.cell % model.cols()) +
                                      std::abs(door / model.cols() - piece.cell / model.cols()));
        total += nearest;
    }
    return total;
}

double PlayerModel::Score(const BoardModel& model, const ModelPosition& from, Direction direction,
                          int depth) const {
    const SwipeOutcome outcome = model.Swipe(from, direction);
    switch (outcome.result) {
        case SwipeResult::Won:
            return kWin * (depth + 1);  // the sooner the better
        case SwipeResult::Dead:
        case SwipeResult::Stuck:
        case SwipeResult::Endless:
            return kLoss;
        case SwipeResult::TimingDependent:
            return kRace;
        case SwipeResult::Rest:
            break;
    }
    if (deadEnds_.contains(outcome.position.Key())) return kLoss;
    const auto visits = seen_.find(outcome.position.Key());
    const double seen = kPerVisit * (visits == seen_.end() ? 0 : visits->second);
    if (depth > 0) {
        double best = kLoss;
        for (Direction next : kDirections)
            best = std::max(best, Score(model, outcome.position, next, depth - 1));
        return best - seen;
    }
    return -kPerBlock * outcome.blocksLeft - kPerStep * DoorDistance(model, outcome.position) -
           seen;
}

Direction PlayerModel::Choose(const BoardModel& model, const ModelPosition& position) {
    const std::string key = position.Key();
    ++seen_[key];
    std::uniform_int_distribution<int> any(0, 3);
    if (kind_ == PlayerKind::Random ||
        std::uniform_real_distribution<double>(0, 1)(rng_) < kGreedySlip)
        return kDirections[static_cast<std::size_t>(any(rng_))];
    // The best score; ties go to a random one of them.
    std::array<double, 4> scores{};
    bool live = false;  // some swipe changes the board and keeps it winnable, as far as it knows
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        const SwipeOutcome outcome = model.Swipe(position, kDirections[i]);
        const std::string next = outcome.position.Key();
        live = live || outcome.result == SwipeResult::Won ||
               (outcome.result == SwipeResult::Rest && next != key && !deadEnds_.contains(next));
        scores[i] = Score(model, position, kDirections[i], kGreedyLookahead - 1);
    }
    if (!live) {
        deadEnds_.insert(key);
        stuck_ = true;
    }
    const double best = *std::max_element(scores.begin(), scores.end());
    std::vector<Direction> ties;
    for (std::size_t i = 0; i < kDirections.size(); ++i)
        if (scores[i] == best) ties.push_back(kDirections[i]);
    return ties[std::uniform_int_distribution<std::size_t>(0, ties.size() - 1)(rng_)];
}

}  // namespace slidegate
