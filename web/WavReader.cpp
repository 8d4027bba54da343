// WavReader.cpp: the browser build reads the synthesised clips (16-bit PCM WAV, as the game's
// sound tool writes them) from the page's packed files without libsndfile.
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/WavFile.h"

namespace sg {
namespace {

// Starts at the last byte, so p[0] ends up lowest whatever the machine's own byte order: the bytes
// 44 AC give 0xAC44, which is 44100. The caller makes sure the bytes are there, at most four.
std::uint32_t Little(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Walks the file's chunks up to its samples, counting them in `frames`; they are read into
// the result only when `read` is set.
std::optional<WavSamples> ReadChunks(const std::filesystem::path& file, std::string& error,
                                     bool read, std::size_t& frames) {
    error.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // The length is tested first, so both comparisons stay inside the buffer. The RIFF size in
    // bytes 4 to 7 is not consulted.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = file.string() + " is not a WAV file";
        return std::nullopt;
    }
    WavSamples wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = Little(chunk + 4, 4);
        if (at + 8 + size > bytes.size()) break;
        // Sixteen bytes are needed because the sample width read below ends at chunk + 24, 8 of
        // header and 16 of body; a longer format chunk is accepted and its extra bytes ignored.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            const std::uint32_t format = Little(chunk + 8, 2), bits = Little(chunk + 22, 2);
            wav.channels = static_cast<int>(Little(chunk + 10, 2));
            wav.sampleRate = static_cast<int>(Little(chunk + 12, 4));
            if (format != 1 || bits != 16 || wav.channels < 1 || wav.channels > 2 ||
                wav.sampleRate <= 0) {
                error = file.string() + " is not 16-bit PCM with one or two channels";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            // Two bytes a sample, one sample per channel in a frame: 8 bytes of stereo are 4
            // samples and 2 frames.
            frames = size / 2 / static_cast<std::size_t>(wav.channels);
            if (read) {
                wav.samples.resize(size / 2);
                // The cast brings back the sign: the bytes FF FF read as 65535 and become -1.
                for (std::size_t i = 0; i < wav.samples.size(); ++i)
                    wav.samples[i] = static_cast<std::int16_t>(Little(chunk + 8 + 2 * i, 2));
            }
            return wav;
        }
        // Chunks start at even offsets and the padding byte is not counted in the size, so a
        // 5-byte body moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Also reached when the data chunk comes before the format chunk, as it is then skipped like
    // an unknown one.
    error = file.string() + " has no samples";
    return std::nullopt;
}

}  // namespace

std::optional<WavSamples> ReadWav(const std::filesystem::path& file, std::string& error) {
    std::size_t frames = 0;
    return ReadChunks(file, error, true, frames);
}

// The frame count comes from the data chunk's size, so no samples are converted, though the whole
// file is still loaded.
std::optional<WavShape> ReadWavShape(const std::filesystem::path& file, std::string& error) {
    std::size_t frames = 0;
    const auto wav = ReadChunks(file, error, false, frames);
    if (!wav) return std::nullopt;
    return WavShape{wav->channels, wav->sampleRate, frames};
}

}  // namespace sg
