// Random.h: the one source of random choices, seeded so a run can be replayed exactly.
#pragma once

#include <cstdint>

namespace sg {

/// The generator's state; each engine keeps its own, so two games never share a sequence.
struct RandomState {
    std::uint64_t seed = 1;
    std::uint64_t state = 0x853c49e6748fea9bULL;
};

/// Random choices of the running engine.
class Random {
  public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t seed();
    /// An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    /// A number in [0, 1).
    static double Value();
};

}  // namespace sg
