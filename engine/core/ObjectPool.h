// ObjectPool.h: the memory nodes and components are made in, kept for the next ones when they
// go, so a scene load does not ask the general allocator for every node and component.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// Builds with AddressSanitizer keep the general allocator for objects and their lists, so a
// node or component used after it went is still caught there.
#if defined(__SANITIZE_ADDRESS__)
#define SG_OBJECTS_FROM_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SG_OBJECTS_FROM_POOL 0
#endif
#endif
#ifndef SG_OBJECTS_FROM_POOL
#define SG_OBJECTS_FROM_POOL 1
#endif

namespace sg::ObjectPool {

/// Room for an object of `size` bytes (aligned as the general allocator aligns). Blocks of the
/// same size class are reused, newest first; a large object goes to the general allocator.
/// Each thread reuses the blocks it released itself, so no lock is taken.
void* Allocate(std::size_t size);
/// Gives back a block from Allocate with the size it was asked for.
void Release(void* block, std::size_t size) noexcept;

/// A standard allocator over the pool, for what objects keep beside them: the token they are
/// watched by, a node's lists of children and components.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
#if SG_OBJECTS_FROM_POOL
    T* allocate(std::size_t n) {
        return static_cast<T*>(Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        Release(p, n * sizeof(T));
    }
#else
    T* allocate(std::size_t n) {
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept {
        ::operator delete(p);
    }
#endif
    friend bool operator==(const Allocator&, const Allocator&) {
        return true;
    }
};

}  // namespace sg::ObjectPool

namespace sg {

/// The nodes or components a node or scene owns, in pooled memory like the objects.
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>, ObjectPool::Allocator<std::unique_ptr<T>>>;

}  // namespace sg
