// Voices.cpp: the instruments: oscillators, plucked strings and noise under envelopes.
#include "tools/soundgen/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Pluck.h"
#include "tools/soundgen/Sound.h"

namespace slidegate::soundgen {

namespace {

// A plucked string let go (damped by a finger) at the end of `held`.
std::vector<float> DampedPluck(const NoteOn& note, double decay, double brightness, double body) {
    const double length = note.held + 0.06;  // the finger takes a moment to stop the string
    auto out = PluckString(note.frequency, length, decay, brightness, note.seed);
    LowPass bodyFilter(body);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double level = note.velocity * Window(TimeOf(i), length, 0.0015, 0.06);
        out[i] = static_cast<float>(bodyFilter.Process(out[i]) * level);
    }
    return out;
}

}  // namespace

std::vector<float> Clarinet(const NoteOn& note) {
    const Adsr envelope{.attack = 0.012, .decay = 0.12, .sustain = 0.75, .release = 0.06};
    std::vector<float> out(FramesIn(envelope.Length(note.held)));
    Oscillator reed(Wave::Square), core(Wave::Sine), vibrato(Wave::Sine);
    // Two gentle poles take the edge off the square, leaving its hollow odd harmonics.
    LowPass soften1(note.frequency * 5), soften2(note.frequency * 7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double wobble =
            1 + 0.004 * std::min(1.0, std::max(0.0, (t - 0.15) * 4)) * vibrato.Next(5.5);
        const double f = note.frequency * wobble;
        const double x = soften2.Process(soften1.Process(reed.Next(f))) + 0.35 * core.Next(f);
        out[i] = static_cast<float>(x * note.velocity * envelope.Level(t, note.held));
    }
    return out;
}

std::vector<float> Brass(const NoteOn& note) {
    const Adsr envelope{.attack = 0.015, .decay = 0.15, .sustain = 0.6, .release = 0.07};
    std::vector<float> out(FramesIn(envelope.Length(note.held)));
    Oscillator buzz(Wave::Saw), body(Wave::Sine);
    StateVariable lips;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        // The tone opens bright on the attack and mellows as the note settles.
        const double cutoff = note.frequency * (2 + 6 * Decay(t, 0.08) * note.velocity);
        const double x = lips.Process(buzz.Next(note.frequency), cutoff, 0.8).low +
                         0.5 * body.Next(note.frequency);
        out[i] = static_cast<float>(x * note.velocity * envelope.Level(t, note.held));
    }
    return out;
}

std::vector<float> Ukulele(const NoteOn& note) {
    return DampedPluck(note, 0.6, 0.55, 6000);
}

std::vector<float> Pizzicato(const NoteOn& note) {
    return DampedPluck(note, 0.45, 0.35, 4000);
}

std::vector<float> PizzicatoBass(const NoteOn& note) {
    return DampedPluck(note, 0.8, 0.25, 1500);
}

std::vector<float> Glockenspiel(const NoteOn& note) {
    struct Partial {
        double ratio, level, decay;
    };
    // The inharmonic overtones of a struck bar; the high ones die first.
    constexpr std::array<Partial, 4> partials{
        {{1, 1, 0.6}, {2.76, 0.4, 0.25}, {5.40, 0.2, 0.12}, {8.93, 0.08, 0.06}}};
    constexpr double ring = 1.2;
    std::vector<float> out(FramesIn(ring));
    for (std::size_t p = 0; p < partials.size(); ++p) {
        const double f = note.frequency * partials[p].ratio;
        if (f > 10000) continue;  // up there a bell only hisses, and a phone cannot play it
        RingingSine bar(f, partials[p].decay);
        const auto level = static_cast<float>(partials[p].level);
        for (float& o : out)
            o += level * bar.Next();
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(note.velocity * Window(TimeOf(i), ring, 0.0015, 0.3));
    return out;
}

std::vector<float> Shaker(const NoteOn& note) {
    constexpr double length = 0.08;
    std::vector<float> out(FramesIn(length));
    Noise noise(note.seed);
    HighPass hiss(6000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double level = note.velocity * Decay(t, 0.018) * Window(t, length, 0.002, 0.02);
        out[i] = static_cast<float>(hiss.Process(noise.Next()) * level);
    }
    return out;
}

}  // namespace slidegate::soundgen
