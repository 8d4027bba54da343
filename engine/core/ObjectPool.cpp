// ObjectPool.cpp: size classes of 16 bytes carved from large regions, with a list of free
// blocks per class and per thread.
#include "engine/core/ObjectPool.h"

#include <new>

namespace sg::ObjectPool {
namespace {

constexpr std::size_t kGrain = 16;  // every size class is a multiple of this, and so aligned
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kRegionBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data only, so a thread's pool needs no destructor. Regions are never handed back: the
// blocks are reused for as long as the program runs.
thread_local FreeBlock* tFree[kClasses];
thread_local char* tRegion = nullptr;
thread_local std::size_t tRegionLeft = 0;

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    if (FreeBlock* block = tFree[index]) {
        tFree[index] = block->next;
        return block;
    }
    const std::size_t bytes = (index + 1) * kGrain;
    if (tRegionLeft < bytes) {
        // The rest of the old region (less than one large block) is left unused.
        tRegion = static_cast<char*>(::operator new(kRegionBytes));
        tRegionLeft = kRegionBytes;
    }
    void* block = tRegion;
    tRegion += bytes;
    tRegionLeft -= bytes;
    return block;
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = tFree[index];
    tFree[index] = freed;
}

}  // namespace sg::ObjectPool
