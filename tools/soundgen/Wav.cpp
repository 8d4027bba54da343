// Wav.cpp: the clips' 16-bit quantisation, written through the engine's WAV writer.
#include "tools/soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/WavFile.h"

namespace slidegate::soundgen {

// Converts float samples to 16-bit integers and hands them, with channel count and sample rate, to
// the engine's writer.
sg::Samples ToPcm(const Sound& sound) {
    sg::Samples pcm;
    pcm.reserve(sound.samples.size());
    // Clamping comes first: 1.2 would scale to about 39320, beyond what 16 bits hold.
    for (float sample : sound.samples)
        pcm.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

void WriteWav(const std::filesystem::path& path, const Sound& sound) {
    std::string error;
    // The writer's error text becomes the exception's message.
    if (!sg::WriteWav(path, {sound.channels, kSampleRate, ToPcm(sound)}, error))
        throw std::runtime_error(error);
}

}  // namespace slidegate::soundgen
