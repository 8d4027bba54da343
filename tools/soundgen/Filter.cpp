// Filter.cpp: one-pole and state-variable filters.
#include "tools/soundgen/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

namespace {

// Cutoffs at or above half the sample rate mean nothing; keep just below.
double ClampCutoff(double hz) {
    // The tangent in StateVariable::Process shoots up towards half the sample rate; stopping at
    // 0.49 keeps it finite and positive.
    return std::clamp(hz, 1.0, 0.49 * kSampleRate);
}

}  // namespace

// The coefficient is the share of the gap to the input closed on each sample; it stays between 0
// and 1, so the state cannot overshoot.
LowPass::LowPass(double cutoffHz)
    : coefficient_(1 - std::exp(-2 * std::numbers::pi * ClampCutoff(cutoffHz) / kSampleRate)) {}

float LowPass::Process(float x) {
    state_ += coefficient_ * (x - state_);
    return static_cast<float>(state_);
}

StateVariable::Outputs StateVariable::Process(float x, double cutoffHz, double q) {
    const double g = std::tan(std::numbers::pi * ClampCutoff(cutoffHz) / kSampleRate);
    // Damping, so q must not be zero. At the cutoff the band output gains about q: a q of 4 makes
    // it four times the input.
    const double k = 1 / q;
    const double a1 = 1 / (1 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // Both outputs must be computed from the old state before either integrator is updated.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1)};
}

}  // namespace slidegate::soundgen
