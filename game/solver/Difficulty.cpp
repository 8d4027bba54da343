// Difficulty.cpp: the whole position graph of a level, its shortest solutions and dead ends.
#include "game/solver/Difficulty.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <vector>

#include "game/solver/SwipeResolver.h"

namespace slidegate {
namespace {

constexpr std::size_t kMaxBytes = std::size_t{512} << 20;  // for the positions kept

constexpr std::array kSwipes = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

struct Node {
    ModelPosition position;
    int depth = 0;
    std::uint64_t paths = 0;  // shortest swipe sequences from the start to here
    int wins = 0;             // swipes that win from here
    std::vector<int> next;    // distinct other positions one swipe leads to
};

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > std::numeric_limits<std::uint64_t>::max() - b
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

std::uint64_t SaturatingMul(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > std::numeric_limits<std::uint64_t>::max() / b
               ? std::numeric_limits<std::uint64_t>::max()
               : a * b;
}

}  // namespace

Difficulty MeasureDifficulty(const BoardModel& model, std::size_t maxPositions) {
    Difficulty out;
    // Each position is kept whole with its key: boards of thousands of pieces measure fewer.
    const std::size_t bytesPerPosition =
        sizeof(Node) + 64 + model.Start().pieces.size() * (sizeof(ModelPiece) + 8);
    maxPositions = std::min(maxPositions, kMaxBytes / bytesPerPosition);
    SwipeResolver resolver(model);
    std::vector<Node> nodes;
    std::unordered_map<std::string, int> seen;
    nodes.push_back({model.Start(), 0, 1, 0, {}});
    seen.emplace(model.Start().Key(), 0);
    // The start's four swipes: -1 for a swipe that ends play without a win.
    std::array<int, kSwipes.size()> firstSwipes{};
    for (size_t at = 0; at < nodes.size(); ++at) {
        resolver.From(nodes[at].position);
        for (size_t s = 0; s < kSwipes.size(); ++s) {
            const SwipeOutcome& outcome = resolver.Run(kSwipes[s]);
            int reached = -1;
            if (outcome.result == SwipeResult::Won) {
                ++nodes[at].wins;
                reached = static_cast<int>(at);
            } else if (outcome.result == SwipeResult::Rest) {
                auto [it, added] =
                    seen.emplace(outcome.position.Key(), static_cast<int>(nodes.size()));
                reached = it->second;
                if (added) {
                    if (nodes.size() >= maxPositions) {
                        out.positions = nodes.size();
                        return out;
                    }
                    nodes.push_back({outcome.position, nodes[at].depth + 1, 0, 0, {}});
                }
                Node& to = nodes[static_cast<size_t>(reached)];
                if (to.depth == nodes[at].depth + 1)
                    to.paths = SaturatingAdd(to.paths, nodes[at].paths);
                std::vector<int>& next = nodes[at].next;
                if (reached != static_cast<int>(at) &&
                    std::find(next.begin(), next.end(), reached) == next.end())
                    next.push_back(reached);
            }
            if (at == 0) firstSwipes[s] = reached;
        }
    }
    out.measured = true;
    out.positions = nodes.size();

    // Which positions can still be won: those that win, and those leading to one that can.
    std::vector<std::vector<int>> before(nodes.size());
    std::vector<int> open;
    std::vector<bool> winnable(nodes.size(), false);
    size_t edges = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        edges += nodes[i].next.size();
        for (int j : nodes[i].next)
            before[static_cast<size_t>(j)].push_back(static_cast<int>(i));
        if (nodes[i].wins > 0) {
            winnable[i] = true;
            open.push_back(static_cast<int>(i));
        }
    }
    while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        for (int j : before[static_cast<size_t>(i)])
            if (!winnable[static_cast<size_t>(j)]) {
                winnable[static_cast<size_t>(j)] = true;
                open.push_back(j);
            }
    }
    out.branching = static_cast<double>(edges) / static_cast<double>(nodes.size());
    int deadEnds = 0;
    for (int reached : firstSwipes)
        deadEnds += reached < 0 || !winnable[static_cast<size_t>(reached)];
    out.deadEndShare = deadEnds / static_cast<double>(kSwipes.size());

    // Nodes are in breadth-first order, so the first that wins lies at the least depth.
    for (const Node& node : nodes) {
        if (node.wins == 0) continue;
        if (!out.solvable) {
            out.solvable = true;
            out.par = node.depth + 1;
        }
        if (node.depth + 1 == out.par)
            out.shortestSolutions =
                SaturatingAdd(out.shortestSolutions,
                              SaturatingMul(node.paths, static_cast<std::uint64_t>(node.wins)));
    }
    return out;
}

}  // namespace slidegate
