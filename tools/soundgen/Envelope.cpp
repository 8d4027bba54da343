// Envelope.cpp: ADSR levels, edge windows and exponential decays.
#include "tools/soundgen/Envelope.h"

#include <cmath>
#include <numbers>

namespace slidegate::soundgen {

namespace {

// 0 at x <= 0, 1 at x >= 1, an S-curve between.
double RaisedCosine(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

}  // namespace

double Adsr::HeldLevel(double t) const {
    if (t < attack) return t / attack;
    return sustain + (1 - sustain) * Decay(t - attack, decay);
}

double Adsr::Level(double t, double held) const {
    if (t <= 0 || t >= Length(held)) return 0;
    if (t < held) return HeldLevel(t);
    // Release from wherever the note was when let go, so a short note does not jump.
    const double left = 1 - (t - held) / release;
    return HeldLevel(held) * left * left;
}

double Window(double t, double length, double fadeIn, double fadeOut) {
    return RaisedCosine(t / fadeIn) * RaisedCosine((length - t) / fadeOut);
}

double Decay(double t, double timeConstant) {
    return std::exp(-t / timeConstant);
}

}  // namespace slidegate::soundgen
