// PositionStore.h: every resting position a search has met, each packed into a fixed number of
// bytes, with an open-addressing set over them so a position met again is found at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/board/Direction.h"
#include "game/solver/BoardModel.h"

namespace slidegate {

class PositionStore {
  public:
    /// Stores at most this many positions, whatever a search asks for.
    static constexpr std::size_t kMaxPositions = (std::size_t{1} << 30) - 1;
    /// Room for up to `positions` positions of the pieces of `from` (pieces only ever leave
    /// the board), in at most `maxBytes`, is reserved at once: the store never moves, and
    /// pages it does not reach are never touched.
    PositionStore(const BoardModel& model, const ModelPosition& from, std::size_t positions,
                  std::size_t maxBytes);

    /// How many positions fit: the number asked for, or fewer when they would not fit in
    /// `maxBytes`.
    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return links_.size(); }
    /// Bytes one position takes: packed pieces and its link to the position before it.
    std::size_t bytesPerPosition() const { return stride_ + sizeof(std::uint32_t); }

    /// Adds `position`, reached by `swipe` from stored position `parent` (none for the first),
    /// unless a position the rules cannot tell from it is stored; true when added. Must not be
    /// called past `capacity()`.
    bool Add(const ModelPosition& position, std::size_t parent, Direction swipe);

    /// `Add` in two halves, so the memory the second reads is fetched while the caller plays
    /// on: packs `position` into staging area `area` (below `kStagingAreas`); false, staging
    /// nothing, when it is the position last unpacked. The same pieces as that one start from
    /// its order, so only the moved ones are sorted ...
    bool Stage(std::size_t area, const ModelPosition& position);
    /// The same, for the position last unpacked with `changes` made to it (each piece
    /// changed at most once, places as in that position's update order).
    bool Stage(std::size_t area, std::span<const PieceChange> changes);
    /// ... then adds what `area` holds, as `Add` does.
    bool AddStaged(std::size_t area, std::size_t parent, Direction swipe);
    static constexpr std::size_t kStagingAreas = 8;

    /// Rebuilds stored position `index` into `out`, its pieces in update order.
    void Unpack(std::size_t index, ModelPosition& out);

    /// The swipes from the first position to stored position `index`.
    std::vector<Direction> PathTo(std::size_t index) const;

  private:
    /// Puts the pieces of `position` in rank order into `sorted_[area]`; false when the
    /// position is the one last unpacked.
    bool Sort(std::size_t area, const ModelPosition& position);
    /// Packs the key of `sorted_[area]` into staging area `area` and hashes it.
    void PackKey(std::size_t area);
    /// Packs the ids of `sorted_[area]` after the key: only a position that is new needs them.
    void PackIds(std::size_t area);
    std::uint64_t Hash(const std::uint8_t* record) const;
    std::uint8_t* Staged(std::size_t area);
    /// The bits of `hash` a slot keeps above the index, to pass over most other positions
    /// without reading them.
    std::uint32_t Check(std::uint64_t hash) const;
    bool SameKey(const std::uint8_t* a, const std::uint8_t* b) const;
    void Grow();

    int kindShift_ = 0, cellShift_ = 0;  ///< where a piece's kind and cell sit in its rank
    int rankBits_ = 0, idBits_ = 0, countBits_ = 0;
    std::size_t pieces_ = 0;    ///< pieces of the first position: the most any can have
    std::size_t keyBytes_ = 0;  ///< the part of a record that tells positions apart
    std::size_t stride_ = 0;    ///< a whole record: the key, then the pieces' ids
    std::size_t capacity_ = 0;
    int indexBits_ = 0;           ///< a slot's low bits: a position's index plus one
    std::uint64_t tailMask_ = 0;  ///< the key's bytes in its last, partial word
    /// `stride_` bytes a position, plus slack to read and write by words.
    std::unique_ptr<std::uint8_t[]> records_;
    std::vector<std::uint32_t> links_;  ///< each position's parent times four plus its swipe
    std::vector<std::uint32_t> slots_;  ///< index plus one and `Check`, 0 when free
    /// The positions being added: rank and id of each piece, in rank order.
    std::array<std::vector<std::uint64_t>, kStagingAreas> sorted_;
    std::vector<std::uint64_t> last_;  ///< the position last unpacked, as in its record
    /// While the position is unpacked, each id's place in `last_`; -1 for none, and for every
    /// id between unpacks.
    std::vector<std::int32_t> lastAt_;
    /// For each piece of the position last unpacked, in update order, its place in `last_`.
    std::vector<std::uint32_t> sortedAt_;
    /// The pieces a staged swipe moved: their places in `last_`, and their new values.
    std::vector<std::uint32_t> movedAt_;
    std::vector<std::uint64_t> movedTo_;
    std::vector<std::uint8_t> staged_;  ///< positions being added, packed, with slack
    std::array<std::uint64_t, kStagingAreas> hashes_{};  ///< their hashes
};

}  // namespace slidegate
