// Solver.cpp: breadth-first search over resting positions for the fewest swipes.
#include "game/solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <unordered_map>

namespace slidegate {
namespace {

constexpr std::array kSwipes = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

struct Node {
    ModelPosition position;
    int parent = -1;
    Direction swipe = Direction::Right;
    int depth = 0;
};

std::vector<Direction> PathTo(const std::vector<Node>& nodes, int index) {
    std::vector<Direction> path;
    for (; nodes[static_cast<size_t>(index)].parent >= 0;
         index = nodes[static_cast<size_t>(index)].parent)
        path.insert(path.begin(), nodes[static_cast<size_t>(index)].swipe);
    return path;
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

    std::vector<Node> nodes;
    std::unordered_map<std::string, int> seen;
    nodes.push_back({from});
    seen.emplace(from.Key(), 0);
    bool anyLeft = false;  // some swipe, somewhere, took a block out
    int winner = -1;
    Direction winningSwipe = Direction::Right;
    for (size_t next = 0; next < nodes.size(); ++next) {
        if (winner >= 0 && nodes[next].depth > nodes[static_cast<size_t>(winner)].depth) break;
        for (Direction swipe : kSwipes) {
            const SwipeOutcome outcome = model.Swipe(nodes[next].position, swipe);
            if (outcome.blocksLeft < blocks) anyLeft = true;
            if (outcome.result == SwipeResult::TimingDependent) {
                if (out.timingDependent++ == 0) {
                    std::vector<Direction> before = PathTo(nodes, static_cast<int>(next));
                    out.timingExample =
                        (before.empty() ? "at the start" : "after " + SwipeText(before)) +
                        ", swipe " + SwipeLetter(swipe) + ": " + outcome.why;
                }
                continue;
            }
            if (outcome.result == SwipeResult::Won) {
                if (winner < 0) {
                    winner = static_cast<int>(next);
                    winningSwipe = swipe;
                }
                continue;
            }
            if (outcome.result != SwipeResult::Rest || winner >= 0) continue;
            auto [it, added] = seen.emplace(outcome.position.Key(), static_cast<int>(nodes.size()));
            if (!added) continue;
            nodes.push_back(
                {outcome.position, static_cast<int>(next), swipe, nodes[next].depth + 1});
            if (nodes.size() >= options.maxPositions) {
                out.positions = nodes.size();
                out.reason = "gave up after " + std::to_string(nodes.size()) + " positions";
                return finish();
            }
        }
    }
    out.positions = nodes.size();
    if (winner >= 0) {
        out.solvable = true;
        out.swipes = PathTo(nodes, winner);
        out.swipes.push_back(winningSwipe);
        out.par = static_cast<int>(out.swipes.size());
    } else {
        out.reason =
            anyLeft ? "no sequence of swipes takes every block out" : "no block can reach a door";
    }
    return finish();
}

}  // namespace slidegate
