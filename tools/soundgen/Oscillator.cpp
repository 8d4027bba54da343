// Oscillator.cpp: sine, triangle, and polyBLEP-smoothed square and saw waves.
#include "tools/soundgen/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

namespace {

// The polynomial band-limited step: rounds off a jump of the naive wave over the one sample
// either side of it, which removes most of the aliasing a hard edge makes.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// sin(2 pi cycles) for cycles in 0..1, by a Taylor series on the nearest quarter-cycle: good
// to better than 1e-7 and several times quicker than std::sin, which the long notes feel.
double SineOfCycles(double cycles) {
    double x = cycles - 0.5;  // -0.5..0.5, where the sine is upside down
    if (x > 0.25) x = 0.5 - x;
    if (x < -0.25) x = -0.5 - x;
    const double a = 2 * std::numbers::pi * x;
    const double a2 = a * a;
    const double series =
        1 -
        a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72 * (1 - a2 / 110 * (1 - a2 / 156)))));
    return -a * series;
}

}  // namespace

float Oscillator::Next(double frequency) {
    const double dt = frequency / kSampleRate;
    double value = 0;
    switch (wave_) {
        case Wave::Sine:
            value = SineOfCycles(phase_);
            break;
        case Wave::Triangle:
            value = 1 - 4 * std::abs(phase_ - 0.5);
            break;
        case Wave::Square:
            value = phase_ < 0.5 ? 1 : -1;
            value += PolyBlep(phase_, dt);
            value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        case Wave::Saw:
            value = 2 * phase_ - 1;
            value -= PolyBlep(phase_, dt);
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

RingingSine::RingingSine(double frequency, double timeConstant) {
    // Starting straight down, the arrow's x traces a sine from 0.
    const double fall = std::exp(-1 / (timeConstant * kSampleRate));
    const double turn = 2 * std::numbers::pi * frequency / kSampleRate;
    stepX_ = fall * std::cos(turn);
    stepY_ = fall * std::sin(turn);
}

}  // namespace slidegate::soundgen
