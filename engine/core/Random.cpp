// Random.cpp: a 64-bit PCG-style generator; the same seed gives the same sequence everywhere.
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace sg {
namespace {
// Draws 32-bit numbers from the current engine's state, which each call to Next advances, so the
// order of calls decides the results.
RandomState& S() {
    return Engine::Current().random();
}
std::uint32_t Next() {
    RandomState& s = S();
    const std::uint64_t old = s.state;
    s.state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right; the mask keeps the left shift at 0 instead of 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    S().seed = seed;
    S().state = seed * 0x9E3779B97F4A7C15ULL + 0x853c49e6748fea9bULL;
    Next();
}

std::uint64_t Random::seed() {
    return S().seed;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(maxExclusive - min);
    // With min 3 and max 8, a draw of 12 gives 3 + 12 % 5 = 5.
    return min + static_cast<int>(Next() % span);
}

double Random::Value() {
    return Next() / 4294967296.0;
}

}  // namespace sg
