// WavFile.cpp: walks the chunks of a RIFF/WAVE file and takes its "fmt " and "data" chunks.
#include "engine/audio/WavFile.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace sg {
namespace {

constexpr std::uint16_t kFormatPcm = 1;

// Every number in a RIFF file is little-endian, whatever the machine.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(U16(b, at)) |
           (static_cast<std::uint32_t>(U16(b, at + 2)) << 16);
}
std::string_view Tag(std::span<const std::uint8_t> b, std::size_t at) {
    return {reinterpret_cast<const char*>(b.data() + at), 4};
}

struct Format {
    int channels = 0;
    int sampleRate = 0;
};

std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk, std::string& error) {
    if (chunk.size() < 16) {
        error = "the fmt chunk is " + std::to_string(chunk.size()) + " bytes, expected 16";
        return std::nullopt;
    }
    const std::uint16_t formatTag = U16(chunk, 0);
    const std::uint16_t channels = U16(chunk, 2);
    const std::uint32_t sampleRate = U32(chunk, 4);
    const std::uint16_t blockAlign = U16(chunk, 12);
    const std::uint16_t bits = U16(chunk, 14);
    if (formatTag != kFormatPcm) {
        error = "format tag " + std::to_string(formatTag) + " is not plain PCM (1)";
    } else if (bits != 16) {
        error = std::to_string(bits) + "-bit samples; only 16-bit samples are read";
    } else if (channels != 1 && channels != 2) {
        error = std::to_string(channels) + " channels; only mono and stereo are read";
    } else if (sampleRate == 0 || sampleRate > 1'000'000) {
        error = "sample rate " + std::to_string(sampleRate) + " is out of range";
    } else if (blockAlign != channels * 2) {
        error = "block align " + std::to_string(blockAlign) + " does not fit " +
                std::to_string(channels) + " channels of 16-bit samples";
    } else {
        return Format{channels, static_cast<int>(sampleRate)};
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> ParseWav(std::span<const std::uint8_t> bytes, std::string name,
                                    std::string path, std::string& error) {
    error.clear();
    if (bytes.size() < 12 || Tag(bytes, 0) != "RIFF" || Tag(bytes, 8) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view tag = Tag(bytes, at);
        const std::size_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            error = "the \"" + std::string(tag) + "\" chunk claims " + std::to_string(size) +
                    " bytes but only " + std::to_string(bytes.size() - body) + " are left";
            return nullptr;
        }
        const auto chunk = bytes.subspan(body, size);
        if (tag == "fmt ") {
            format = ReadFormat(chunk, error);
            if (!format) return nullptr;
        } else if (tag == "data") {
            if (!format) {
                error = "the data chunk comes before the fmt chunk";
                return nullptr;
            }
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * 2;
            if (size % frameBytes != 0) {
                error = "the data chunk's " + std::to_string(size) +
                        " bytes are not a whole number of " + std::to_string(frameBytes) +
                        "-byte frames";
                return nullptr;
            }
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(U16(chunk, 2 * i));
            return std::make_shared<AudioClip>(std::move(name), std::move(path), format->channels,
                                               format->sampleRate, std::move(samples));
        }
        // Chunks are padded to an even size; other chunks (LIST, fact, ...) are skipped.
        at = body + size + (size & 1);
    }
    error = format ? "no data chunk" : "no fmt chunk";
    return nullptr;
}

}  // namespace sg
