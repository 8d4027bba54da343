// Samples.h: the list a clip's 16-bit samples live in, grown without clearing its new room.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace sg {

/// An allocator whose elements made without a value are left as the memory held them, so a
/// list sized to be read into is not written twice (the music alone is 5.6 MB).
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };

    UnclearedAllocator() = default;
    template <class U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

/// Interleaved signed 16-bit samples. `Samples(n)` and `resize(n)` leave the new samples
/// unset, for a reader that writes every one; give a value (`Samples(n, 0)`) for silence.
using Samples = std::vector<std::int16_t, UnclearedAllocator<std::int16_t>>;

}  // namespace sg
