// LookKey.h: a key built from the values a piece of the picture is drawn from, so two frames
// can tell whether it looks the same without drawing it.
#pragma once

#include <cstdint>
#include <string_view>

namespace slidegate {

/// Builds a 64-bit key from the values a piece is drawn from; equal values give equal keys.
class LookKey {
  public:
    LookKey& Add(std::uint64_t v);
    LookKey& Add(double v);
    LookKey& Add(float v) { return Add(static_cast<double>(v)); }
    LookKey& Add(int v) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
    LookKey& Add(bool v) { return Add(static_cast<std::uint64_t>(v)); }
    LookKey& Add(std::string_view text);
    LookKey& Add(const void* pointer) {
        // Widened first: a pointer is 32 bits in the browser.
        return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace slidegate
