// Solver.cpp: breadth-first search over resting positions for the fewest swipes.
#include "game/solver/Solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

namespace slidegate {
namespace {

constexpr std::array kSwipes = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

/// One piece of a stored position, in six bytes.
struct PackedPiece {
    std::int16_t cell = 0;
    std::int16_t lastSand = -1;
    std::uint8_t id = 0;
    std::uint8_t kind = 0;  ///< the piece kind times two, plus one when colourless

    /// What tells positions apart: everything but the id (pieces of one kind are
    /// interchangeable), in the order `ModelPosition::Key` sorts them.
    auto Rank() const { return std::array<int, 3>{kind, cell, lastSand}; }
};

/// A stored position: its pieces, sorted by rank, in the shared piece store from `first`.
struct Node {
    std::uint32_t first = 0;
    std::int32_t parent = -1;
    std::uint16_t count = 0;
    Direction swipe = Direction::Right;
};

/// Every position met, packed one after the other, with an open-addressing set over them so
/// a position met again is found without building a key for it.
class PositionStore {
  public:
    /// Room for `positions` positions of at most `pieces` pieces is reserved at once (pieces
    /// only ever leave the board): the store never moves, and pages it does not reach are
    /// never touched.
    PositionStore(std::size_t positions, std::size_t pieces) : slots_(1024, kEmpty) {
        nodes_.reserve(positions);
        pieces_.reserve(positions * pieces);
    }

    const Node& operator[](std::size_t index) const { return nodes_[index]; }
    std::size_t size() const { return nodes_.size(); }

    /// Adds `position` unless an equal one is stored; true when added.
    bool Add(const ModelPosition& position, std::int32_t parent, Direction swipe) {
        packed_.clear();
        for (const ModelPiece& p : position.pieces)
            packed_.push_back(
                {p.cell, p.lastSand, p.id,
                 static_cast<std::uint8_t>(static_cast<int>(p.kind) * 2 + (p.colourless ? 1 : 0))});
        std::sort(packed_.begin(), packed_.end(),
                  [](const PackedPiece& a, const PackedPiece& b) { return a.Rank() < b.Rank(); });
        const std::uint64_t hash = Hash(packed_.data(), packed_.size());
        const auto check = static_cast<std::uint32_t>(hash >> 32);
        std::size_t slot = hash & (slots_.size() - 1);
        for (; slots_[slot] != kEmpty; slot = (slot + 1) & (slots_.size() - 1))
            if (static_cast<std::uint32_t>(slots_[slot]) == check &&
                Equal(nodes_[slots_[slot] >> 32], packed_))
                return false;
        slots_[slot] = Slot(nodes_.size(), hash);
        nodes_.push_back({static_cast<std::uint32_t>(pieces_.size()), parent,
                          static_cast<std::uint16_t>(packed_.size()), swipe});
        pieces_.insert(pieces_.end(), packed_.begin(), packed_.end());
        if (nodes_.size() * 10 > slots_.size() * 7) Grow();
        return true;
    }

    /// Rebuilds stored position `index` into `out`, its pieces back in id order.
    void Unpack(std::size_t index, ModelPosition& out) const {
        const Node& node = nodes_[index];
        out.pieces.resize(node.count);
        for (std::size_t i = 0; i < node.count; ++i) {
            const PackedPiece& p = pieces_[node.first + i];
            out.pieces[i] = {static_cast<PieceKind>(p.kind / 2), p.id, (p.kind & 1) != 0, p.cell,
                             p.lastSand};
        }
        std::sort(out.pieces.begin(), out.pieces.end(),
                  [](const ModelPiece& a, const ModelPiece& b) { return a.id < b.id; });
    }

    std::vector<Direction> PathTo(std::size_t index) const {
        std::vector<Direction> path;
        for (auto i = static_cast<std::int32_t>(index); nodes_[static_cast<size_t>(i)].parent >= 0;
             i = nodes_[static_cast<size_t>(i)].parent)
            path.push_back(nodes_[static_cast<size_t>(i)].swipe);
        std::reverse(path.begin(), path.end());
        return path;
    }

  private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

    /// A slot holds a node's index and its hash's upper half, which rules out most unequal
    /// positions without reading them.
    static std::uint64_t Slot(std::size_t index, std::uint64_t hash) {
        return static_cast<std::uint64_t>(index) << 32 | hash >> 32;
    }

    static std::uint64_t Hash(const PackedPiece* pieces, std::size_t count) {
        std::uint64_t hash = 0x9e3779b97f4a7c15ull ^ count;
        for (std::size_t i = 0; i < count; ++i) {
            const PackedPiece& p = pieces[i];
            const std::uint64_t word =
                static_cast<std::uint64_t>(static_cast<std::uint16_t>(p.cell)) |
                static_cast<std::uint64_t>(static_cast<std::uint16_t>(p.lastSand)) << 16 |
                static_cast<std::uint64_t>(p.kind) << 32;
            hash = (hash ^ word) * 0xff51afd7ed558ccdull;
            hash ^= hash >> 32;
        }
        return hash;
    }

    bool Equal(const Node& node, const std::vector<PackedPiece>& packed) const {
        if (node.count != packed.size()) return false;
        for (std::size_t i = 0; i < packed.size(); ++i)
            if (pieces_[node.first + i].Rank() != packed[i].Rank()) return false;
        return true;
    }

    void Grow() {
        std::vector<std::uint64_t> slots(slots_.size() * 2, kEmpty);
        for (std::size_t index = 0; index < nodes_.size(); ++index) {
            const Node& node = nodes_[index];
            const std::uint64_t hash = Hash(&pieces_[node.first], node.count);
            std::size_t slot = hash & (slots.size() - 1);
            while (slots[slot] != kEmpty)
                slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = Slot(index, hash);
        }
        slots_ = std::move(slots);
    }

    std::vector<Node> nodes_;
    std::vector<PackedPiece> pieces_;
    std::vector<std::uint64_t> slots_;  ///< `Slot` of a node, kEmpty for a free slot
    std::vector<PackedPiece> packed_;   ///< the position being added
};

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

    PositionStore nodes(options.maxPositions, from.pieces.size());
    nodes.Add(from, -1, Direction::Right);
    bool anyLeft = false;  // some swipe, somewhere, took a block out
    int winner = -1;
    Direction winningSwipe = Direction::Right;
    ModelPosition current;
    // Breadth first: the positions of one depth are stored together, the next depth after them.
    int depth = 0, winnerDepth = 0;
    size_t depthEnd = 1;
    for (size_t next = 0; next < nodes.size(); ++next) {
        if (next == depthEnd) {
            ++depth;
            depthEnd = nodes.size();
        }
        if (winner >= 0 && depth > winnerDepth) break;
        nodes.Unpack(next, current);
        for (Direction swipe : kSwipes) {
            const SwipeOutcome outcome = model.Swipe(current, swipe);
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
                if (winner < 0) {
                    winner = static_cast<int>(next);
                    winnerDepth = depth;
                    winningSwipe = swipe;
                }
                continue;
            }
            if (outcome.result != SwipeResult::Rest || winner >= 0) continue;
            if (!nodes.Add(outcome.position, static_cast<std::int32_t>(next), swipe)) continue;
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
        out.swipes = nodes.PathTo(static_cast<size_t>(winner));
        out.swipes.push_back(winningSwipe);
        out.par = static_cast<int>(out.swipes.size());
    } else {
        out.reason =
            anyLeft ? "no sequence of swipes takes every block out" : "no block can reach a door";
    }
    return finish();
}

}  // namespace slidegate
