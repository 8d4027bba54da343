// WavReader.h: reads back the WAV files the generator writes, checking their structure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace slidegate::soundgen::testing {

// Turns the bytes of a WAV file into samples and refuses a file whose header does not add up.
// ReadBytes loads the file, ParseWav checks the header fields against each other and against the
// file's size, and the resulting WavFile gives frames, seconds and single channels. Frames and
// Seconds divide by the channel count and the sample rate, which are 0 in a default WavFile, so
// they are for parsed ones.
struct WavFile {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
    /// One channel's samples.
    std::vector<int> Channel(int channel) const {
        std::vector<int> out;
        for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size();
             i += static_cast<std::size_t>(channels))
            out.push_back(samples[i]);
        return out;
    }
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Parses a 16-bit PCM WAV file whose chunks are fmt then data; throws std::runtime_error
/// saying what is wrong: a bad tag, a format other than 16-bit PCM, or sizes that disagree
/// with each other or with the file.
inline WavFile ParseWav(const std::vector<std::uint8_t>& bytes) {
    // Little-endian, low byte first: 0x44 0xAC reads as 0xAC44, or 44100. These helpers do not
    // check bounds, so the size test below must come before their first use.
    auto u16 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
    };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    auto tag = [&](std::size_t at) {
        return std::string(bytes.begin() + static_cast<long>(at),
                           bytes.begin() + static_cast<long>(at) + 4);
    };
    auto fail = [](const std::string& what) { return std::runtime_error(what); };

    // 44 bytes are the 12 of the RIFF header, 24 of the fmt chunk and 8 of the data chunk's tag
    // and size.
    if (bytes.size() < 44) throw fail("shorter than a WAV header: " + std::to_string(bytes.size()));
    if (tag(0) != "RIFF" || tag(8) != "WAVE") throw fail("not RIFF/WAVE");
    // The RIFF size leaves out its own tag and size field, hence the 8.
    if (u32(4) != bytes.size() - 8)
        throw fail("RIFF size " + std::to_string(u32(4)) + " for a file of " +
                   std::to_string(bytes.size()));
    if (tag(12) != "fmt " || u32(16) != 16) throw fail("no 16-byte fmt chunk first");
    WavFile wav;
    wav.channels = static_cast<int>(u16(22));
    wav.sampleRate = static_cast<int>(u32(24));
    const std::uint32_t blockAlign = u16(32);
    if (u16(20) != 1 || u16(34) != 16) throw fail("not 16-bit integer PCM");
    // Stereo at 44100 Hz needs a block align of 4 and a byte rate of 176400. Passing this also
    // means blockAlign is at least 2, so the remainder taken below cannot divide by zero.
    if (wav.channels < 1 || blockAlign != 2u * static_cast<std::uint32_t>(wav.channels) ||
        u32(28) != blockAlign * static_cast<std::uint32_t>(wav.sampleRate))
        throw fail("block align or byte rate disagree with the channels");
    if (tag(36) != "data") throw fail("no data chunk after fmt");
    const std::uint32_t dataBytes = u32(40);
    if (dataBytes != bytes.size() - 44 || dataBytes % blockAlign != 0)
        throw fail("data size " + std::to_string(dataBytes) + " for " +
                   std::to_string(bytes.size() - 44) + " bytes of samples");
    // The data size is now known to be even, so the last pair ends exactly at the end of the file.
    for (std::size_t at = 44; at < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(u16(at)));
    return wav;
}

}  // namespace slidegate::soundgen::testing
