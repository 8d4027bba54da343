// Noise.h: a seeded white-noise source, so every run makes the same bytes.
#pragma once

#include <cstdint>

namespace slidegate::soundgen {

class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;  // xorshift never leaves zero
    }

    /// The next value, uniform in -1..1.
    float Next() { return static_cast<float>(NextUnit() * 2 - 1); }

    /// The next value, uniform in 0..1.
    double NextUnit() {
        // xorshift32: tiny, fast and plenty random for noise bursts.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 4294967295.0;
    }

  private:
    std::uint32_t state_;
};

}  // namespace slidegate::soundgen
