// Sound.h: a synthesised clip in memory: float samples at the game's one sample rate.
#pragma once

#include <cstddef>
#include <vector>

namespace slidegate::soundgen {

/// Every clip is made and written at this rate.
inline constexpr int kSampleRate = 44100;

struct Sound {
    int channels = 1;
    std::vector<float> samples;  // interleaved frames; full scale is -1..1

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// Seconds from the start of a clip to `frame`.
inline double TimeOf(std::size_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

/// The number of whole frames in `seconds`, rounded to the nearest frame.
std::size_t FramesIn(double seconds);

/// Scales the sound so its loudest sample sits at `dbfs` (0 = full scale, -6 = half).
/// A silent sound is left as it is.
void ScaleToPeak(Sound& sound, double dbfs);

/// Adds `part` times `gain` into `out` from frame `at`; what would run past the end of `out`
/// is dropped, so size `out` for the whole sound.
void MixInto(std::vector<float>& out, const std::vector<float>& part, std::size_t at, float gain);

}  // namespace slidegate::soundgen
