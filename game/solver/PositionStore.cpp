// PositionStore.cpp: positions packed bit by bit, as few bits a piece as the board needs.
//
// A record is a key, then the pieces' ids. The key is the number of pieces and each piece's
// rank (kind, cell, recorded sand) in rank order: pieces of one kind are interchangeable, so
// two positions are the same when their keys are. The ids keep each piece's place in the
// update order of the position first met.
#include "game/solver/PositionStore.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace slidegate {
namespace {

constexpr std::uint32_t kNoParent = (std::uint32_t{1} << 30) - 1;
constexpr int kIdShift = 16;  // ids are below 65,536: a sort value is the rank, then the id
constexpr std::uint64_t kIdMask = (std::uint64_t{1} << kIdShift) - 1;
constexpr std::size_t kSlack = 8;
/// The sort value of a piece that left the board: above every piece's.
constexpr std::uint64_t kGone = ~std::uint64_t{0};

/// A piece's sort value: its rank (kind, cell, recorded sand), then its id.
std::uint64_t ValueOf(const ModelPiece& p, int kindShift, int cellShift) {
    const std::uint64_t kind = static_cast<std::uint64_t>(p.kind) * 2 + (p.colourless ? 1 : 0);
    const std::uint64_t rank = kind << kindShift | static_cast<std::uint64_t>(p.cell) << cellShift |
                               static_cast<std::uint64_t>(p.lastSand + 1);
    return rank << kIdShift | p.id;
}

/// Sorts by insertion the few pieces of a usual board, mostly in order already.
template <class It, class Less>
void SortFew(It begin, It end, Less less) {
    if (end - begin > 32) {
        std::sort(begin, end, less);
        return;
    }
    for (It at = begin + (begin != end); at < end; ++at) {
        auto value = *at;
        It to = at;
        for (; to != begin && less(value, *(to - 1)); --to)
            *to = *(to - 1);
        *to = value;
    }
}

/// Bits that hold every value from 0 to `most`.
int BitsFor(std::uint64_t most) {
    return most == 0 ? 0 : 64 - std::countl_zero(most);
}

/// Writes values of up to 64 bits one after the other, a whole word at a time; the last word
/// may run up to eight bytes past the end.
class BitWriter {
  public:
    explicit BitWriter(std::uint8_t* out) : out_(out) {}

    void Put(std::uint64_t value, int bits) {
        word_ |= value << filled_;
        filled_ += bits;
        if (filled_ < 64) return;
        std::memcpy(out_, &word_, sizeof word_);
        out_ += sizeof word_;
        filled_ -= 64;
        word_ = filled_ == 0 ? 0 : value >> (bits - filled_);
    }

    /// Writes the last word; returns where the word after it goes.
    std::uint8_t* Flush() const {
        std::memcpy(out_, &word_, sizeof word_);
        return out_ + sizeof word_;
    }

  private:
    std::uint8_t* out_;
    std::uint64_t word_ = 0;
    int filled_ = 0;
};

/// Puts the `bits` of each value that `of` takes from `value` to `end`, `kPer` at a time in
/// one write (`kPer * bits` at most 64): the same bits, in fewer writes.
template <int kPer, class Of>
void PutAll(BitWriter& out, const std::uint64_t* value, const std::uint64_t* end, int bits, Of of) {
    const auto count = static_cast<std::size_t>(end - value);
    std::size_t at = 0;
    for (; at + kPer <= count; at += kPer) {
        std::uint64_t group = 0;
        for (int k = kPer - 1; k >= 0; --k)
            group = group << bits | of(value[at + static_cast<std::size_t>(k)]);
        out.Put(group, bits * kPer);
    }
    for (; at < count; ++at)
        out.Put(of(value[at]), bits);
}

std::uint64_t Word(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace

PositionStore::PositionStore(const BoardModel& model, const ModelPosition& from,
                             std::size_t positions, std::size_t maxBytes)
    : slots_(1024, 0) {
    const int sandBits = BitsFor(static_cast<std::uint64_t>(model.SandCount()));
    const int cellBits = BitsFor(static_cast<std::uint64_t>(model.cols() * model.rows() - 1));
    cellShift_ = sandBits;
    kindShift_ = sandBits + cellBits;
    rankBits_ = kindShift_ + 3;  // a kind times two, plus one when colourless: 0 to 5
    std::uint64_t mostId = 0;
    for (const ModelPiece& piece : from.pieces)
        mostId = std::max<std::uint64_t>(mostId, piece.id);
    idBits_ = BitsFor(mostId);
    countBits_ = BitsFor(from.pieces.size());
    const std::size_t pieces = from.pieces.size();
    pieces_ = pieces;
    keyBytes_ =
        (static_cast<std::size_t>(countBits_) + pieces * static_cast<std::size_t>(rankBits_) + 7) /
        8;
    stride_ = keyBytes_ + (pieces * static_cast<std::size_t>(idBits_) + 7) / 8;
    capacity_ = std::max<std::size_t>(
        1, std::min({positions, kMaxPositions, maxBytes / bytesPerPosition()}));
    indexBits_ = BitsFor(capacity_ + 1);
    tailMask_ = keyBytes_ % 8 == 0 ? 0 : (std::uint64_t{1} << (keyBytes_ % 8 * 8)) - 1;
    // Left unset (a plain new, which the web build's library also has): pages no record
    // reaches are never touched.
    records_.reset(new std::uint8_t[capacity_ * stride_ + kSlack]);
    links_.reserve(capacity_);
    staged_.resize(kStagingAreas * (stride_ + kSlack));
    lastAt_.assign(static_cast<std::size_t>(mostId) + 1, -1);
    sortedAt_.resize(pieces);
    movedAt_.reserve(pieces + 1);
    movedTo_.reserve(pieces + 1);
}

bool PositionStore::Add(const ModelPosition& position, std::size_t parent, Direction swipe) {
    Sort(0, position);  // the one last unpacked is packed again, and found
    PackKey(0);
    return AddStaged(0, parent, swipe);
}

bool PositionStore::Stage(std::size_t area, const ModelPosition& position) {
    if (!Sort(area, position)) return false;
    PackKey(area);
    return true;
}

// Packing and hashing are built into it: it runs for nearly every swipe.
[[gnu::flatten]] bool PositionStore::Stage(std::size_t area, std::span<const PieceChange> changes) {
    movedAt_.clear();
    movedTo_.clear();
    bool anyGone = false;
    for (const PieceChange& change : changes) {
        const std::uint32_t at = sortedAt_[change.at];
        const std::uint64_t value =
            change.gone ? kGone : ValueOf(change.piece, kindShift_, cellShift_);
        if (last_[at] == value) continue;
        anyGone = anyGone || change.gone;
        movedAt_.push_back(at);
        movedTo_.push_back(value);
    }
    if (movedAt_.empty()) return false;
    // The pieces that stayed keep their order: one moved piece slides to its place among
    // them, several are sorted in; a piece that left is dropped.
    std::vector<std::uint64_t>& sorted = sorted_[area];
    sorted.assign(last_.begin(), last_.end());
    std::uint64_t* values = sorted.data();
    const std::size_t count = sorted.size();
    if (movedAt_.size() == 1 && !anyGone) {
        const std::uint64_t value = movedTo_.front();
        std::size_t at = movedAt_.front();
        for (; at + 1 < count && values[at + 1] < value; ++at)
            values[at] = values[at + 1];
        for (; at > 0 && values[at - 1] > value; --at)
            values[at] = values[at - 1];
        values[at] = value;
    } else {
        for (std::size_t k = 0; k < movedAt_.size(); ++k)
            values[movedAt_[k]] = movedTo_[k];
        if (anyGone) sorted.erase(std::remove(sorted.begin(), sorted.end(), kGone), sorted.end());
        SortFew(sorted.begin(), sorted.end(), std::less<>());
    }
    PackKey(area);
    return true;
}

bool PositionStore::Sort(std::size_t area, const ModelPosition& position) {
    const std::size_t count = position.pieces.size();
    std::vector<std::uint64_t>& sorted = sorted_[area];
    sorted.resize(count);
    for (std::size_t k = 0; k < count; ++k)
        sorted[k] = ValueOf(position.pieces[k], kindShift_, cellShift_);
    SortFew(sorted.begin(), sorted.end(), std::less<>());
    return sorted != last_;
}

void PositionStore::PackKey(std::size_t area) {
    std::uint8_t* record = Staged(area);
    const std::vector<std::uint64_t>& sorted = sorted_[area];
    // Read once: the writes through bytes below could otherwise change them, to the compiler.
    const int rankBits = rankBits_;
    const std::uint64_t* value = sorted.data();
    const std::uint64_t* end = value + sorted.size();
    BitWriter key(record);
    key.Put(sorted.size(), countBits_);
    auto rank = [](std::uint64_t sortValue) { return sortValue >> kIdShift; };
    if (rankBits <= 32)
        PutAll<2>(key, value, end, rankBits, rank);
    else
        PutAll<1>(key, value, end, rankBits, rank);
    // A whole word: what it writes past the key is the ids' place, written when the position
    // is added. A position with fewer pieces leaves the rest of the key zero.
    for (std::uint8_t* at = key.Flush(); at < record + keyBytes_; at += 8)
        std::memset(at, 0, 8);
    hashes_[area] = Hash(record);
    __builtin_prefetch(&slots_[hashes_[area] & (slots_.size() - 1)]);
}

void PositionStore::PackIds(std::size_t area) {
    const std::vector<std::uint64_t>& sorted = sorted_[area];
    const int idBits = idBits_;
    const std::uint64_t* value = sorted.data();
    const std::uint64_t* end = value + sorted.size();
    BitWriter ids(Staged(area) + keyBytes_);
    // Ids have at most 16 bits: four fit in one write.
    PutAll<4>(ids, value, end, idBits, [](std::uint64_t sortValue) { return sortValue & kIdMask; });
    ids.Flush();
}

bool PositionStore::AddStaged(std::size_t area, std::size_t parent, Direction swipe) {
    std::uint8_t* record = Staged(area);
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t hash = hashes_[area];
    const std::uint32_t check = Check(hash);
    const std::uint32_t indexMask = (std::uint32_t{1} << indexBits_) - 1;
    std::size_t slot = hash & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask)
        if ((slots_[slot] & ~indexMask) == check &&
            SameKey(records_.get() + ((slots_[slot] & indexMask) - 1) * stride_, record))
            return false;
    slots_[slot] = static_cast<std::uint32_t>(links_.size() + 1) | check;
    PackIds(area);
    const std::uint32_t from = links_.empty() ? kNoParent : static_cast<std::uint32_t>(parent);
    links_.push_back(from << 2 | static_cast<std::uint32_t>(swipe));
    // By whole words, into the slack after it.
    std::uint8_t* to = records_.get() + (links_.size() - 1) * stride_;
    for (std::size_t at = 0; at < stride_; at += 8)
        std::memcpy(to + at, record + at, 8);
    // Doubled past three quarters full: probes still end within a line or two, and the table,
    // read at random, stays as small as it can.
    if (links_.size() * 4 > slots_.size() * 3) Grow();
    return true;
}

std::uint8_t* PositionStore::Staged(std::size_t area) {
    return staged_.data() + area * (stride_ + kSlack);
}

void PositionStore::Unpack(std::size_t index, ModelPosition& out) {
    const std::uint8_t* record = records_.get() + index * stride_;
    auto take = [record](std::size_t& at, int bits) {
        const std::uint64_t value =
            Word(record + at / 8) >> (at % 8) & ((std::uint64_t{1} << bits) - 1);
        at += static_cast<std::size_t>(bits);
        return value;
    };
    // Every entry is -1 between unpacks: the loop that reads an id's place clears it.
    std::int32_t* lastAt = lastAt_.data();
    const std::size_t ids = lastAt_.size();
    std::size_t rankAt = 0, idAt = keyBytes_ * 8;
    const auto count = static_cast<std::size_t>(take(rankAt, countBits_));
    last_.resize(count);
    std::uint64_t* last = last_.data();
    const int rankBits = rankBits_, idBits = idBits_;
    // Two ranks, or four ids, in one read when they fit in the 57 bits it surely holds.
    std::size_t k = 0;
    if (rankBits * 2 <= 57) {
        const std::uint64_t rankMask = (std::uint64_t{1} << rankBits) - 1;
        for (; k + 2 <= count; k += 2) {
            const std::uint64_t two = take(rankAt, rankBits * 2);
            last[k] = (two & rankMask) << kIdShift;
            last[k + 1] = (two >> rankBits) << kIdShift;
        }
    }
    for (; k < count; ++k)
        last[k] = take(rankAt, rankBits) << kIdShift;
    auto placeId = [last, lastAt](std::size_t at, std::uint64_t id) {
        last[at] |= id;
        lastAt[id] = static_cast<std::int32_t>(at);
    };
    k = 0;
    if (idBits * 4 <= 57) {
        const std::uint64_t idMask = (std::uint64_t{1} << idBits) - 1;
        for (; k + 4 <= count; k += 4) {
            const std::uint64_t four = take(idAt, idBits * 4);
            for (int j = 0; j < 4; ++j)
                placeId(k + static_cast<std::size_t>(j), four >> (j * idBits) & idMask);
        }
    }
    for (; k < count; ++k)
        placeId(k, take(idAt, idBits));
    // Ids are few and distinct: taken in turn they give the update order without a sort.
    const int kindShift = kindShift_, cellShift = cellShift_;
    const std::uint64_t cellMask = (std::uint64_t{1} << (kindShift - cellShift)) - 1;
    const std::uint64_t sandMask = (std::uint64_t{1} << cellShift) - 1;
    out.pieces.resize(count);
    ModelPiece* piece = out.pieces.data();
    std::uint32_t* sortedAt = sortedAt_.data();
    for (std::size_t id = 0, place = 0; id < ids && place < count; ++id) {
        const std::int32_t at = lastAt[id];
        if (at < 0) continue;
        lastAt[id] = -1;
        const std::uint64_t rank = last[static_cast<std::size_t>(at)] >> kIdShift;
        const std::uint64_t kind = rank >> kindShift;
        piece[place].kind = static_cast<PieceKind>(kind / 2);
        piece[place].colourless = (kind & 1) != 0;
        piece[place].cell = static_cast<std::int32_t>(rank >> cellShift & cellMask);
        piece[place].lastSand = static_cast<std::int32_t>(rank & sandMask) - 1;
        piece[place].id = static_cast<std::uint16_t>(id);
        sortedAt[place++] = static_cast<std::uint32_t>(at);
    }
}

std::vector<Direction> PositionStore::PathTo(std::size_t index) const {
    std::vector<Direction> path;
    for (std::uint32_t link = links_[index]; link >> 2 != kNoParent; link = links_[link >> 2])
        path.push_back(static_cast<Direction>(link & 3));
    std::reverse(path.begin(), path.end());
    return path;
}

std::uint64_t PositionStore::Hash(const std::uint8_t* record) const {
    std::uint64_t hash = 0x9e3779b97f4a7c15ull;
    auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 32;
    };
    const std::size_t keyBytes = keyBytes_;
    std::size_t at = 0;
    for (; at + 8 <= keyBytes; at += 8)
        mix(Word(record + at));
    // Whatever follows the key (ids, or slack) is masked off.
    if (at < keyBytes) mix(Word(record + at) & tailMask_);
    hash ^= hash >> 29;
    hash *= 0xc4ceb9fe1a85ec53ull;
    return hash ^ hash >> 32;
}

std::uint32_t PositionStore::Check(std::uint64_t hash) const {
    return indexBits_ >= 32 ? 0 : static_cast<std::uint32_t>(hash >> 32) << indexBits_;
}

bool PositionStore::SameKey(const std::uint8_t* a, const std::uint8_t* b) const {
    const std::size_t keyBytes = keyBytes_;
    std::size_t at = 0;
    for (; at + 8 <= keyBytes; at += 8)
        if (Word(a + at) != Word(b + at)) return false;
    return at == keyBytes || ((Word(a + at) ^ Word(b + at)) & tailMask_) == 0;
}

void PositionStore::Grow() {
    std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    // Hashed a few positions ahead, so the slots they go to are fetched by then.
    constexpr std::size_t kAhead = 8;
    std::array<std::uint64_t, kAhead> ahead{};
    const std::size_t count = links_.size();
    for (std::size_t index = 0; index < std::min(kAhead, count); ++index) {
        ahead[index] = Hash(records_.get() + index * stride_);
        __builtin_prefetch(&slots[ahead[index] & mask], 1);
    }
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint64_t hash = ahead[index % kAhead];
        if (index + kAhead < count) {
            const std::uint64_t later = Hash(records_.get() + (index + kAhead) * stride_);
            ahead[index % kAhead] = later;
            __builtin_prefetch(&slots[later & mask], 1);
        }
        std::size_t slot = hash & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<std::uint32_t>(index + 1) | Check(hash);
    }
    slots_ = std::move(slots);
}

}  // namespace slidegate
