// Sound.cpp: frame counts and peak levelling of synthesised clips.
#include "tools/soundgen/Sound.h"

#include <algorithm>
#include <cmath>

namespace slidegate::soundgen {

// Converts seconds to frames, and levels or mixes sample buffers in place.
std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void ScaleToPeak(Sound& sound, double dbfs) {
    float peak = 0;
    for (float s : sound.samples)
        peak = std::max(peak, std::abs(s));
    // Silence would otherwise divide by zero below.
    if (peak == 0) return;
    // For example, -6 dB is about 0.5 of full scale, so a peak of 2 gives a gain of about 0.25.
    const auto gain = static_cast<float>(std::pow(10.0, dbfs / 20) / peak);
    for (float& s : sound.samples)
        s *= gain;
}

void MixInto(std::vector<float>& out, const std::vector<float>& part, std::size_t at, float gain) {
    for (std::size_t i = 0; i < part.size() && at + i < out.size(); ++i)
        out[at + i] += gain * part[i];
}

}  // namespace slidegate::soundgen
