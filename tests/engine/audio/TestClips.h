// TestClips.h: small sound files for the tests, written through the game's WAV writer or, in
// shapes the game does not play, straight through libsndfile.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/WavFile.h"

namespace sg::audiotest {

/// A quiet sawtooth of `frames` frames.
inline WavSamples Sawtooth(std::size_t frames, int channels = 1, int sampleRate = 8000) {
    WavSamples wav{channels, sampleRate, Samples(frames * static_cast<std::size_t>(channels))};
    for (std::size_t i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = static_cast<std::int16_t>(static_cast<int>(i % 64) * 16 - 512);
    return wav;
}

/// Writes `wav` with the game's writer, making the folders on the way.
inline void WriteClipFile(const std::filesystem::path& file, const WavSamples& wav) {
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    if (!WriteWav(file, wav, error)) throw std::runtime_error(error);
}

/// Writes "<root>/<assetPath>.wav": a mono clip of `frames` frames at 8000 Hz.
inline void WriteClip(const std::filesystem::path& root, const std::string& assetPath,
                      std::size_t frames = 400) {
    WriteClipFile(root / (assetPath + ".wav"), Sawtooth(frames));
}

/// A sawtooth in any container and encoding libsndfile writes (`format`, e.g.
/// SF_FORMAT_WAV | SF_FORMAT_FLOAT), for the shapes the game refuses.
inline void WriteSoundFile(const std::filesystem::path& file, int format, int channels = 1,
                           std::size_t frames = 10) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = 8000;
    info.format = format;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
    const WavSamples wav = Sawtooth(frames, channels);
    const sf_count_t written =
        sf_writef_short(out, wav.samples.data(), static_cast<sf_count_t>(frames));
    sf_close(out);
    if (written != static_cast<sf_count_t>(frames))
        throw std::runtime_error("cannot write " + file.string());
}

/// Any bytes at all, for files that are not sound files.
inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sg::audiotest
