// UiEffects.cpp: the effects of buttons and panels, and the freeze, fail and win moments.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Notes.h"
#include "tools/soundgen/Oscillator.h"
#include "tools/soundgen/Voices.h"

namespace slidegate::soundgen {

namespace {

// One buzzy note of the "nope": saw and square, a fast flutter, rounded off by a low-pass.
std::vector<float> Buzz(double frequency, double held) {
    const Adsr envelope{.attack = 0.006, .decay = 0.05, .sustain = 0.8, .release = 0.03};
    std::vector<float> out(FramesIn(envelope.Length(held)));
    Oscillator saw(Wave::Saw), square(Wave::Square), flutter(Wave::Sine);
    StateVariable round;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double f = frequency * (1 + 0.012 * flutter.Next(28));
        const double x = 0.6 * saw.Next(f) + 0.4 * square.Next(f);
        out[i] = static_cast<float>(round.Process(static_cast<float>(x), 1400, 0.9).low *
                                    envelope.Level(t, held));
    }
    return out;
}

}  // namespace

Sound ButtonPop() {
    constexpr double length = 0.06;
    std::vector<float> out(FramesIn(length));
    Oscillator tone(Wave::Sine), edge(Wave::Triangle);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double f = 480 + 520 * Decay(t, 0.006);  // the quick drop in pitch makes the "pop"
        const double x = tone.Next(f) + 0.2 * edge.Next(2 * f);
        out[i] = static_cast<float>(x * Decay(t, 0.012) * Window(t, length, 0.0015, 0.02));
    }
    return EffectSound(std::move(out), -9);
}

Sound ButtonTap() {
    constexpr double length = 0.04;
    std::vector<float> out(FramesIn(length));
    Oscillator tone(Wave::Sine);
    Noise noise(7);
    HighPass tick(5000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double f = 1100 + 600 * Decay(t, 0.004);
        const double x =
            tone.Next(f) * Decay(t, 0.007) + 0.3 * tick.Process(noise.Next()) * Decay(t, 0.002);
        out[i] = static_cast<float>(x * Window(t, length, 0.001, 0.015));
    }
    return EffectSound(std::move(out), -13);
}

Sound BackBlip() {
    constexpr double length = 0.14;
    std::vector<float> out(FramesIn(length));
    Oscillator tone(Wave::Triangle), edge(Wave::Square);
    LowPass soften(2500);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double f = 880 * std::pow(0.5, t / 0.12);  // an octave down over the blip
        const double x = tone.Next(f) + 0.3 * soften.Process(edge.Next(f));
        out[i] = static_cast<float>(x * Window(t, length, 0.004, 0.05));
    }
    return EffectSound(std::move(out), -10);
}

Sound PopupChime() {
    constexpr double length = 0.75;
    constexpr double whooshLength = 0.3;
    std::vector<float> out(FramesIn(length));
    Noise noise(11);
    StateVariable air;
    for (std::size_t i = 0; i < FramesIn(whooshLength); ++i) {
        const double t = TimeOf(i);
        const double cutoff = 500 * std::pow(8.0, std::min(t, 0.25) / 0.25);  // sweeps up 3 octaves
        out[i] = static_cast<float>(0.35 * air.Process(noise.Next(), cutoff, 1.5).band *
                                    Window(t, whooshLength, 0.12, 0.12));
    }
    // The whoosh lands on a rising fifth of bells.
    MixInto(out, Glockenspiel({.frequency = NoteFrequency(79), .velocity = 0.8f}), FramesIn(0.18),
            0.5f);
    MixInto(out, Glockenspiel({.frequency = NoteFrequency(86)}), FramesIn(0.26), 0.5f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(Window(TimeOf(i), length, 0.001, 0.3));
    return EffectSound(std::move(out), -9);
}

Sound FreezeShimmer() {
    constexpr double length = 0.6;
    std::vector<float> out(FramesIn(length));
    // High partials, each a pair a few hertz apart so they beat, each trembling at its own rate.
    constexpr std::array<double, 6> partials{2093, 2637, 3136, 3951, 4699, 5274};
    for (std::size_t p = 0; p < partials.size(); ++p) {
        const double level = 1.0 / static_cast<double>(p + 1);
        const double rate = 7 + 1.3 * static_cast<double>(p);
        Oscillator low(Wave::Sine), high(Wave::Sine, 0.25),
            tremble(Wave::Sine, 0.17 * static_cast<double>(p));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double tremolo = 0.6 + 0.4 * tremble.Next(rate);
            out[i] += static_cast<float>(
                level * tremolo * (low.Next(partials[p] - 2.5) + high.Next(partials[p] + 2.5)));
        }
    }
    // A faint crackle of frost over the ringing.
    Noise noise(13);
    HighPass frost(7000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double x = out[i] + 0.6 * frost.Process(noise.Next());
        out[i] = static_cast<float>(x * Window(t, length, 0.05, 0.3));
    }
    return EffectSound(std::move(out), -11);
}

Sound MoveFailBuzz() {
    constexpr double length = 0.3;
    std::vector<float> out(FramesIn(length));
    MixInto(out, Buzz(NoteFrequency(57), 0.12), 0, 1);               // A3
    MixInto(out, Buzz(NoteFrequency(53), 0.12), FramesIn(0.15), 1);  // down to F3
    return EffectSound(std::move(out), -9);
}

Sound Confetti() {
    constexpr double length = 1.2;
    std::vector<float> out(FramesIn(length));
    // The party popper: a short burst of bright noise.
    Noise noise(17);
    StateVariable pop;
    for (std::size_t i = 0; i < FramesIn(0.1); ++i) {
        const double t = TimeOf(i);
        out[i] = static_cast<float>(0.6 * pop.Process(noise.Next(), 3000, 0.8).band *
                                    Decay(t, 0.02) * Window(t, 0.1, 0.001, 0.03));
    }
    // A fanfare: up the C major chord, then the chord held with the top C.
    constexpr std::array<int, 3> climb{72, 76, 79};  // C5 E5 G5
    for (std::size_t n = 0; n < climb.size(); ++n)
        MixInto(out, Brass({.frequency = NoteFrequency(climb[n]), .held = 0.06}),
                FramesIn(0.07 * static_cast<double>(n)), 0.5f);
    for (int note : {76, 79, 84})  // E5 G5 C6
        MixInto(out, Brass({.frequency = NoteFrequency(note), .held = 0.35}), FramesIn(0.21), 0.4f);
    // Sparkles: bells high up the pentatonic scale, scattered over the chord.
    constexpr std::array<int, 5> sparkles{96, 98, 100, 103, 105};  // C7 D7 E7 G7 A7
    Noise scatter(19);
    for (int sparkle = 0; sparkle < 16; ++sparkle) {
        const double at = 0.2 + 0.75 * scatter.NextUnit();
        const int note = sparkles[static_cast<std::size_t>(scatter.NextUnit() * 5) % 5];
        const auto velocity = static_cast<float>(0.3 + 0.3 * scatter.NextUnit());
        MixInto(out, Glockenspiel({.frequency = NoteFrequency(note), .velocity = velocity}),
                FramesIn(at), 0.35f);
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(Window(TimeOf(i), length, 0.001, 0.4));
    return EffectSound(std::move(out), -6);
}

}  // namespace slidegate::soundgen
