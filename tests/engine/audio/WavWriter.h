// WavWriter.h: tiny WAV files written by the tests, well-formed or broken on purpose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace sg::audiotest {

// Builds WAV files in memory, field by field, so that a test can put values in the header that do
// not fit together. The Put functions append little-endian numbers and tags to a byte vector,
// Chunk frames a body with its tag and size, and Riff joins the finished chunks into one file
// image for WriteFile to store. The shape describes the header, while the samples are written as
// 16-bit values whatever its bits field says.
struct WavShape {
    std::uint16_t formatTag = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0;  // 0: channels × bits / 8
};

// Low byte first, as RIFF stores numbers; bits above the lowest 16 are dropped.
inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
// Low half first: 8000, or 0x1F40, becomes the bytes 40 1F 00 00.
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

/// A chunk: tag, size and body, padded to an even size.
inline std::vector<std::uint8_t> Chunk(std::string_view tag,
                                       const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> out;
    PutTag(out, tag);
    // The size leaves out the pad byte: a 3-byte body records 3 but the chunk takes 4 + 4 + 3 + 1
    // = 12 bytes.
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
    return out;
}

inline std::vector<std::uint8_t> FmtChunk(const WavShape& shape) {
    // Bytes in one frame: 2 channels of 16 bits give 4. A value set in the shape is used unchecked
    // and also changes the byte rate below.
    const std::uint16_t align = shape.blockAlign
                                    ? shape.blockAlign
                                    : static_cast<std::uint16_t>(shape.channels * shape.bits / 8);
    std::vector<std::uint8_t> body;
    PutU16(body, shape.formatTag);
    PutU16(body, shape.channels);
    PutU32(body, shape.sampleRate);
    PutU32(body, shape.sampleRate * align);
    PutU16(body, align);
    PutU16(body, shape.bits);
    return Chunk("fmt ", body);
}

inline std::vector<std::uint8_t> DataChunk(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> body;
    // The cast keeps the bit pattern, so -512 is stored as 00 FE.
    for (std::int16_t s : samples)
        PutU16(body, static_cast<std::uint16_t>(s));
    return Chunk("data", body);
}

/// "RIFF" + size + "WAVE" around the given chunks, in order.
inline std::vector<std::uint8_t> Riff(const std::vector<std::vector<std::uint8_t>>& chunks) {
    std::vector<std::uint8_t> body;
    PutTag(body, "WAVE");
    for (const auto& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // Counts "WAVE" and the whole chunks, but not the 8 bytes of "RIFF" and the size itself.
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

/// A quiet sawtooth of `frames` frames in the given shape.
inline std::vector<std::uint8_t> Wav(std::size_t frames, const WavShape& shape = {}) {
    std::vector<std::int16_t> samples(frames * shape.channels);
    // Climbs from -512 to 496 in steps of 16 and starts again at sample 64; it counts samples, not
    // frames, so stereo channels take alternate values.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(static_cast<int>(i % 64) * 16 - 512);
    return Riff({FmtChunk(shape), DataChunk(samples)});
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

/// Writes "<root>/<assetPath>.wav": a mono clip of `frames` frames at 8000 Hz.
inline void WriteClip(const std::filesystem::path& root, const std::string& assetPath,
                      std::size_t frames = 400) {
    WriteFile(root / (assetPath + ".wav"), Wav(frames));
}

}  // namespace sg::audiotest
