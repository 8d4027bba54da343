// Filter.h: the simple filters that shape the voices and effects.
#pragma once

namespace slidegate::soundgen {

/// A gentle one-pole (6 dB per octave) low-pass.
class LowPass {
  public:
    explicit LowPass(double cutoffHz);
    float Process(float x);

  private:
    double coefficient_;
    double state_ = 0;
};

/// A one-pole high-pass: what the matching low-pass takes away.
class HighPass {
  public:
    explicit HighPass(double cutoffHz) : low_(cutoffHz) {}
    float Process(float x) { return x - low_.Process(x); }

  private:
    LowPass low_;
};

/// A resonant state-variable filter (the trapezoidal form, stable at any cutoff), for sweeps:
/// the cutoff may change on every sample.
class StateVariable {
  public:
    struct Outputs {
        float low, band;
    };

    /// `q` is the resonance: about 0.7 is flat, higher rings at the cutoff.
    Outputs Process(float x, double cutoffHz, double q);

  private:
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace slidegate::soundgen
