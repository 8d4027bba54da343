// Solver.cpp: breadth-first search over resting positions for the fewest swipes.
#include "game/solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "game/solver/PositionStore.h"
#include "game/solver/SwipeResolver.h"

namespace slidegate {
namespace {

constexpr std::array kSwipes = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};
static_assert(PositionStore::kStagingAreas >= 2 * kSwipes.size());

/// What the search needs of a swipe's outcome once the next swipe is played.
struct Played {
    SwipeResult result = SwipeResult::Rest;
    int blocksLeft = 0;
    const char* why = "";
    bool staged = false;  ///< a new resting position, packed in the store's staging area
};

/// "64 KB", "1024 MB".
std::string Size(std::size_t bytes) {
    return bytes >= std::size_t{1} << 20 ? std::to_string(bytes >> 20) + " MB"
                                         : std::to_string(bytes >> 10) + " KB";
}

}  // namespace

char SwipeLetter(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return 'U';
        case Direction::Down:
            return 'D';
        case Direction::Left:
            return 'L';
        case Direction::Right:
            return 'R';
    }
    return '?';
}

std::string SwipeText(const std::vector<Direction>& swipes) {
    std::string text;
    for (Direction d : swipes) {
        if (!text.empty()) text += ' ';
        text += SwipeLetter(d);
    }
    return text;
}

Solution Solve(const BoardModel& model, const SolveOptions& options) {
    return SolveFrom(model, model.Start(), options);
}

Solution SolveFrom(const BoardModel& model, const ModelPosition& from,
                   const SolveOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    Solution out;
    auto finish = [&] {
        out.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return out;
    };
    const int blocks = static_cast<int>(
        std::count_if(from.pieces.begin(), from.pieces.end(),
                      [](const ModelPiece& p) { return p.kind == PieceKind::Block; }));
    if (blocks == 0) {
        out.reason = "the level has no block";
        return finish();
    }
    if (model.PlayerCount() == 0) {
        out.reason = "the level has no swiped block";
        return finish();
    }
    if (!model.HasDoor()) {
        out.reason = "the level has no door";
        return finish();
    }

    PositionStore nodes(model, from, options.maxPositions, options.maxBytes);
    nodes.Add(from, 0, Direction::Right);
    SwipeResolver resolver(model);
    bool anyLeft = false;  // some swipe, somewhere, took a block out
    std::size_t winner = 0;
    bool won = false;
    Direction winningSwipe = Direction::Right;
    ModelPosition current;
    // A position's four swipes are played and each new resting position packed, its slot
    // fetched, one position before they are looked up: by then the slots have arrived. Two
    // banks of staging areas, by the position's parity.
    using Swipes = std::array<Played, kSwipes.size()>;
    std::array<Swipes, 2> banks;
    auto area = [](std::size_t index, std::size_t k) { return index % 2 * kSwipes.size() + k; };
    auto play = [&](std::size_t index) {
        nodes.Unpack(index, current);
        resolver.Take(current);  // refilled by the next unpack
        Swipes& played = banks[index % 2];
        for (size_t k = 0; k < kSwipes.size(); ++k) {
            const SwipeOutcome& outcome = resolver.Play(kSwipes[k]);
            played[k] = {outcome.result, outcome.blocksLeft, outcome.why, false};
            // Staged unless nothing moved: the one swiped from is stored already.
            if (outcome.result == SwipeResult::Rest)
                played[k].staged = nodes.Stage(area(index, k), resolver.Changes());
        }
    };
    play(0);
    // Breadth first: the positions of one depth are stored together, the next depth after them.
    int depth = 0, winnerDepth = 0;
    size_t depthEnd = 1;
    for (size_t next = 0; next < nodes.size(); ++next) {
        if (next == depthEnd) {
            ++depth;
            depthEnd = nodes.size();
        }
        if (won && depth > winnerDepth) break;
        // The position after this one, when it is stored already (else once this one's are).
        const bool ahead = next + 1 < nodes.size();
        if (ahead) play(next + 1);
        for (size_t k = 0; k < kSwipes.size(); ++k) {
            const Played& outcome = banks[next % 2][k];
            const Direction swipe = kSwipes[k];
            if (outcome.blocksLeft < blocks) anyLeft = true;
            if (outcome.result == SwipeResult::TimingDependent) {
                if (out.timingDependent++ == 0) {
                    std::vector<Direction> before = nodes.PathTo(next);
                    out.timingExample =
                        (before.empty() ? "at the start" : "after " + SwipeText(before)) +
                        ", swipe " + SwipeLetter(swipe) + ": " + outcome.why;
                }
                continue;
            }
            if (outcome.result == SwipeResult::Won) {
                if (!won) {
                    won = true;
                    winner = next;
                    winnerDepth = depth;
                    winningSwipe = swipe;
                }
                continue;
            }
            if (!outcome.staged || won) continue;
            if (!nodes.AddStaged(area(next, k), next, swipe)) continue;
            if (nodes.size() >= std::min(options.maxPositions, nodes.capacity())) {
                out.positions = nodes.size();
                out.gaveUp = true;
                out.reason = "gave up after " + std::to_string(nodes.size()) + " positions";
                if (nodes.size() < options.maxPositions)
                    out.reason += ", as many as fit in " + Size(options.maxBytes);
                return finish();
            }
        }
        if (!ahead && next + 1 < nodes.size()) play(next + 1);
    }
    out.positions = nodes.size();
    if (won) {
        out.solvable = true;
        out.swipes = nodes.PathTo(winner);
        out.swipes.push_back(winningSwipe);
        out.par = static_cast<int>(out.swipes.size());
    } else {
        out.reason =
            anyLeft ? "no sequence of swipes takes every block out" : "no block can reach a door";
    }
    return finish();
}

}  // namespace slidegate
