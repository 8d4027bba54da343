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
constexpr std::size_t kSlack = 8;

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

/// Writes values of up to 57 bits one after the other, a whole word at a time; the last word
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

    void Flush() const { std::memcpy(out_, &word_, sizeof word_); }
    /// Writes what is left without touching `end` or anything after it.
    void FlushBefore(const std::uint8_t* end) const {
        std::memcpy(out_, &word_, std::min(sizeof word_, static_cast<std::size_t>(end - out_)));
    }

  private:
    std::uint8_t* out_;
    std::uint64_t word_ = 0;
    int filled_ = 0;
};

std::uint64_t Word(const std::uint8_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

std::uint64_t Get(const std::uint8_t* base, std::size_t at, int bits) {
    if (bits == 0) return 0;
    std::uint64_t word;
    std::memcpy(&word, base + at / 8, sizeof word);
    return (word >> (at % 8)) & ((std::uint64_t{1} << bits) - 1);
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
    keyBytes_ =
        (static_cast<std::size_t>(countBits_) + pieces * static_cast<std::size_t>(rankBits_) + 7) /
        8;
    stride_ = keyBytes_ + (pieces * static_cast<std::size_t>(idBits_) + 7) / 8;
    capacity_ = std::max<std::size_t>(
        1, std::min({positions, kMaxPositions, maxBytes / bytesPerPosition()}));
    indexBits_ = BitsFor(capacity_ + 1);
    tailMask_ = keyBytes_ % 8 == 0 ? 0 : (std::uint64_t{1} << (keyBytes_ % 8 * 8)) - 1;
    records_.reserve(capacity_ * stride_ + kSlack);
    records_.resize(kSlack);
    links_.reserve(capacity_);
    staged_.resize(kStagingAreas * (stride_ + kSlack));
    lastAt_.assign(static_cast<std::size_t>(mostId) + 1, -1);
}

bool PositionStore::Add(const ModelPosition& position, std::size_t parent, Direction swipe) {
    if (!Sort(position, nullptr)) sorted_ = last_;  // the one last unpacked, in order already
    Pack(0);
    return AddStaged(0, parent, swipe);
}

bool PositionStore::Stage(std::size_t area, const ModelPosition& position) {
    if (!Sort(position, nullptr)) return false;
    Pack(area);
    return true;
}

bool PositionStore::Stage(std::size_t area, const ModelPosition& position,
                          std::span<const std::uint32_t> touched) {
    if (!Sort(position, &touched)) return false;
    Pack(area);
    return true;
}

bool PositionStore::Sort(const ModelPosition& position,
                         const std::span<const std::uint32_t>* touched) {
    auto valueOf = [this](const ModelPiece& p) {
        const std::uint64_t kind = static_cast<std::uint64_t>(p.kind) * 2 + (p.colourless ? 1 : 0);
        const std::uint64_t rank = kind << kindShift_ |
                                   static_cast<std::uint64_t>(p.cell) << cellShift_ |
                                   static_cast<std::uint64_t>(p.lastSand + 1);
        return rank << kIdShift | p.id;
    };
    const std::size_t count = position.pieces.size();
    // The same pieces as the position last unpacked: each takes its place in that one's
    // order, and the few that moved are sorted into place.
    if (count == last_.size() && count > 0) {
        sorted_ = last_;
        bool moved = false, same = true;
        auto patch = [&](const ModelPiece& p) {
            const std::int32_t at = p.id < lastAt_.size() ? lastAt_[p.id] : -1;
            if (at < 0) {
                same = false;
                return;
            }
            const std::uint64_t value = valueOf(p);
            moved = moved || sorted_[static_cast<std::size_t>(at)] != value;
            sorted_[static_cast<std::size_t>(at)] = value;
        };
        if (touched) {
            for (const std::uint32_t i : *touched)
                patch(position.pieces[i]);
        } else {
            for (const ModelPiece& p : position.pieces)
                patch(p);
        }
        if (same) {
            if (!moved) return false;
            SortFew(sorted_.begin(), sorted_.end(), std::less<>());
            return true;
        }
    }
    sorted_.resize(count);
    for (std::size_t k = 0; k < count; ++k)
        sorted_[k] = valueOf(position.pieces[k]);
    SortFew(sorted_.begin(), sorted_.end(), std::less<>());
    return true;
}

void PositionStore::Pack(std::size_t area) {
    std::uint8_t* record = Staged(area);
    // A position with fewer pieces leaves the rest of the key zero.
    std::memset(record, 0, stride_ + kSlack);
    BitWriter key(record);
    BitWriter ids(record + keyBytes_);
    key.Put(sorted_.size(), countBits_);
    for (const std::uint64_t value : sorted_) {
        key.Put(value >> kIdShift, rankBits_);
        ids.Put(value & ((std::uint64_t{1} << kIdShift) - 1), idBits_);
    }
    ids.Flush();
    key.FlushBefore(record + keyBytes_);
    hashes_[area] = Hash(record);
    __builtin_prefetch(&slots_[hashes_[area] & (slots_.size() - 1)]);
}

bool PositionStore::AddStaged(std::size_t area, std::size_t parent, Direction swipe) {
    const std::uint8_t* record = Staged(area);
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t hash = hashes_[area];
    const std::uint32_t check = Check(hash);
    const std::uint32_t indexMask = (std::uint32_t{1} << indexBits_) - 1;
    std::size_t slot = hash & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask)
        if ((slots_[slot] & ~indexMask) == check &&
            SameKey(records_.data() + ((slots_[slot] & indexMask) - 1) * stride_, record))
            return false;
    slots_[slot] = static_cast<std::uint32_t>(links_.size() + 1) | check;
    const std::uint32_t from = links_.empty() ? kNoParent : static_cast<std::uint32_t>(parent);
    links_.push_back(from << 2 | static_cast<std::uint32_t>(swipe));
    // The slack after the last record moves on with it.
    records_.resize(records_.size() + stride_);
    std::memcpy(records_.data() + (links_.size() - 1) * stride_, record, stride_ + kSlack);
    if (links_.size() * 10 > slots_.size() * 7) Grow();
    return true;
}

std::uint8_t* PositionStore::Staged(std::size_t area) {
    return staged_.data() + area * (stride_ + kSlack);
}

void PositionStore::Unpack(std::size_t index, ModelPosition& out) {
    const std::uint8_t* record = records_.data() + index * stride_;
    const auto count = static_cast<std::size_t>(Get(record, 0, countBits_));
    for (const std::uint64_t value : last_)
        lastAt_[value & ((std::uint64_t{1} << kIdShift) - 1)] = -1;
    last_.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint64_t rank = Get(
            record, static_cast<std::size_t>(countBits_) + k * static_cast<std::size_t>(rankBits_),
            rankBits_);
        const std::uint64_t id =
            Get(record, keyBytes_ * 8 + k * static_cast<std::size_t>(idBits_), idBits_);
        last_[k] = rank << kIdShift | id;
        lastAt_[id] = static_cast<std::int32_t>(k);
    }
    // Ids are few and distinct: taken in turn they give the update order without a sort.
    const std::uint64_t cellMask = (std::uint64_t{1} << (kindShift_ - cellShift_)) - 1;
    const std::uint64_t sandMask = (std::uint64_t{1} << cellShift_) - 1;
    out.pieces.resize(count);
    std::size_t placed = 0;
    for (std::size_t id = 0; id < lastAt_.size() && placed < count; ++id) {
        const std::int32_t at = lastAt_[id];
        if (at < 0) continue;
        const std::uint64_t rank = last_[static_cast<std::size_t>(at)] >> kIdShift;
        const std::uint64_t kind = rank >> kindShift_;
        ModelPiece& piece = out.pieces[placed++];
        piece.kind = static_cast<PieceKind>(kind / 2);
        piece.colourless = (kind & 1) != 0;
        piece.cell = static_cast<std::int32_t>(rank >> cellShift_ & cellMask);
        piece.lastSand = static_cast<std::int32_t>(rank & sandMask) - 1;
        piece.id = static_cast<std::uint16_t>(id);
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
    std::size_t at = 0;
    for (; at + 8 <= keyBytes_; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, record + at, sizeof word);
        mix(word);
    }
    if (at < keyBytes_) {
        std::uint64_t word = 0;
        std::memcpy(&word, record + at, keyBytes_ - at);
        mix(word);
    }
    hash ^= hash >> 29;
    hash *= 0xc4ceb9fe1a85ec53ull;
    return hash ^ hash >> 32;
}

std::uint32_t PositionStore::Check(std::uint64_t hash) const {
    return indexBits_ >= 32 ? 0 : static_cast<std::uint32_t>(hash >> 32) << indexBits_;
}

bool PositionStore::SameKey(const std::uint8_t* a, const std::uint8_t* b) const {
    std::size_t at = 0;
    for (; at + 8 <= keyBytes_; at += 8)
        if (Word(a + at) != Word(b + at)) return false;
    return at == keyBytes_ || ((Word(a + at) ^ Word(b + at)) & tailMask_) == 0;
}

void PositionStore::Grow() {
    std::vector<std::uint32_t> slots(slots_.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    // Hashed a few positions ahead, so the slots they go to are fetched by then.
    constexpr std::size_t kAhead = 8;
    std::array<std::uint64_t, kAhead> ahead{};
    const std::size_t count = links_.size();
    for (std::size_t index = 0; index < std::min(kAhead, count); ++index) {
        ahead[index] = Hash(records_.data() + index * stride_);
        __builtin_prefetch(&slots[ahead[index] & mask], 1);
    }
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint64_t hash = ahead[index % kAhead];
        if (index + kAhead < count) {
            const std::uint64_t later = Hash(records_.data() + (index + kAhead) * stride_);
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
