// Oscillator.h: the basic waveforms, band-limited where their edges would alias.
#pragma once

namespace slidegate::soundgen {

enum class Wave { Sine, Triangle, Square, Saw };

class Oscillator {
  public:
    /// `phase` is where the cycle starts, in cycles (0..1).
    explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}

    /// The next sample, in -1..1, then moves on by one sample at `frequency` Hz; the
    /// frequency may change from sample to sample without a jump in the wave.
    float Next(double frequency);

  private:
    Wave wave_;
    double phase_;
};

/// A sine at a fixed frequency that dies away exponentially, as a struck bar rings: the same
/// as a sine Oscillator times a Decay, but cheap enough for long ringing notes.
class RingingSine {
  public:
    RingingSine(double frequency, double timeConstant);

    /// The next sample: a sine from phase 0, each peak a little lower than the last.
    float Next() {
        const auto sample = static_cast<float>(x_);
        const double x = x_ * stepX_ - y_ * stepY_;
        y_ = x_ * stepY_ + y_ * stepX_;
        x_ = x;
        return sample;
    }

  private:
    // An arrow turning and shrinking a little each sample; its x is the sound.
    double x_ = 0, y_ = -1;
    double stepX_, stepY_;
};

}  // namespace slidegate::soundgen
