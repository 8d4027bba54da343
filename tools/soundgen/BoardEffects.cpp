// BoardEffects.cpp: the board's cues: a pushed block, the start of a swipe, a spring.
#include <cmath>
#include <numbers>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Oscillator.h"

namespace slidegate::soundgen {

Sound BlockPush() {
    constexpr double length = 0.2;
    std::vector<float> out(FramesIn(length));
    Oscillator thud(Wave::Sine), body(Wave::Triangle);
    Noise noise(23);
    StateVariable knock;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double low = thud.Next(90 + 70 * Decay(t, 0.02)) * Decay(t, 0.045);
        // The wood: a ringing band of noise and a short hollow tone above the thud.
        const double wood = 0.6 * knock.Process(noise.Next(), 520, 4).band * Decay(t, 0.02) +
                            0.25 * body.Next(330) * Decay(t, 0.03);
        out[i] = static_cast<float>((low + wood) * Window(t, length, 0.002, 0.06));
    }
    return EffectSound(std::move(out), -7);
}

Sound SwipeWhoosh() {
    constexpr double length = 0.22;
    std::vector<float> out(FramesIn(length));
    Noise noise(29);
    StateVariable air;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double cutoff = 700 * std::pow(5.0, t / length);  // the air rises as it rushes past
        out[i] = static_cast<float>(air.Process(noise.Next(), cutoff, 1.0).band *
                                    Window(t, length, 0.07, 0.15));
    }
    return EffectSound(std::move(out), -11);
}

Sound SpringBoing() {
    constexpr double length = 0.5;
    std::vector<float> out(FramesIn(length));
    Oscillator twang(Wave::Square), core(Wave::Triangle);
    StateVariable mouth;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        // The coil wobbles the pitch, fast and fading, while the whole note bends upward.
        const double wobble = Decay(t, 0.15) * std::sin(2 * std::numbers::pi * 13 * t);
        const double f = 260 * (1 + 0.4 * t) * (1 + 0.18 * wobble);
        const double resonance = mouth.Process(twang.Next(f), 3 * f * (1 + 0.6 * wobble), 4).low;
        const double x = 0.5 * resonance + 0.5 * core.Next(f);
        out[i] = static_cast<float>(x * Decay(t, 0.18) * Window(t, length, 0.004, 0.1));
    }
    return EffectSound(std::move(out), -8);
}

}  // namespace slidegate::soundgen
