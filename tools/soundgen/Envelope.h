// Envelope.h: loudness over time: ADSR for played notes, fades and decays for effects.
#pragma once

namespace slidegate::soundgen {

/// Attack, decay, sustain, release. Times in seconds; sustain is a level 0..1.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;  // time constant of the fall from 1 to the sustain level
    double sustain = 0.7;
    double release = 0.05;

    /// The level `t` seconds after the note starts, for a note held `held` seconds: rises
    /// from 0, and after release falls smoothly to exactly 0 at Length(held).
    double Level(double t, double held) const;
    double Length(double held) const { return held + release; }

  private:
    double HeldLevel(double t) const;
};

/// 1 inside `length` seconds, with raised-cosine fades of `fadeIn` and `fadeOut` at the
/// edges, 0 outside: lays a click-free frame around any sound.
double Window(double t, double length, double fadeIn, double fadeOut);

/// exp(-t / timeConstant): the natural fall of a struck or plucked thing.
double Decay(double t, double timeConstant);

}  // namespace slidegate::soundgen
