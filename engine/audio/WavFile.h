// WavFile.h: reads and writes the WAV files the game plays (16-bit PCM, mono or stereo).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/Samples.h"

namespace sg {

/// The samples of a WAV file: interleaved frames of `channels` values at `sampleRate`.
struct WavSamples {
    int channels = 1;
    int sampleRate = 44100;
    Samples samples;
};

/// What a WAV file's header says of its samples.
struct WavShape {
    int channels = 1;
    int sampleRate = 44100;
    std::size_t frames = 0;
};

/// Reads `file` through libsndfile. Anything but a WAV file of 16-bit PCM with one or two
/// channels gives nullopt and says what is wrong in `error`.
std::optional<WavSamples> ReadWav(const std::filesystem::path& file, std::string& error);

/// Reads only the header of `file`, with the same checks as ReadWav; a file cut short counts the
/// frames it holds.
std::optional<WavShape> ReadWavShape(const std::filesystem::path& file, std::string& error);

/// Writes `wav` to `file` as 16-bit PCM WAV, replacing any file there. False, and the reason in
/// `error`, when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const WavSamples& wav, std::string& error);

}  // namespace sg
