// WavFile.cpp: WAV reading and writing through libsndfile, limited to the shapes the game plays.
#include "engine/audio/WavFile.h"

#include <sndfile.h>

#include <memory>
#include <utility>

namespace sg {
namespace {

struct CloseSndfile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, CloseSndfile>;

// libsndfile's own name of a sample encoding, such as "32 bit float".
std::string EncodingName(int format) {
    SF_FORMAT_INFO info{};
    info.format = format & SF_FORMAT_SUBMASK;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || !info.name)
        return "encoding " + std::to_string(info.format);
    return info.name;
}

// The reason the game cannot play a file of this shape, or empty when it can.
std::string Unplayable(const SF_INFO& info) {
    const int container = info.format & SF_FORMAT_TYPEMASK;
    if (container != SF_FORMAT_WAV && container != SF_FORMAT_WAVEX) return "not a WAV file";
    if ((info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_PCM_16)
        return "the samples are " + EncodingName(info.format) + "; only 16-bit PCM is read";
    if (info.channels != 1 && info.channels != 2)
        return std::to_string(info.channels) + " channels; only mono and stereo are read";
    if (info.samplerate <= 0)
        return "sample rate " + std::to_string(info.samplerate) + " is out of range";
    return {};
}

// Opens `file` for reading and checks it is a shape the game plays; null, and why in `error`,
// when it is not.
Sndfile OpenPlayable(const std::filesystem::path& file, SF_INFO& info, std::string& error) {
    error.clear();
    info = SF_INFO{};
    Sndfile in(sf_open(file.c_str(), SFM_READ, &info));
    if (!in) {
        error = sf_strerror(nullptr);
        return nullptr;
    }
    error = Unplayable(info);
    if (!error.empty()) return nullptr;
    return in;
}

}  // namespace

std::optional<WavSamples> ReadWav(const std::filesystem::path& file, std::string& error) {
    SF_INFO info;
    const Sndfile in = OpenPlayable(file, info, error);
    if (!in) return std::nullopt;
    WavSamples wav{info.channels, info.samplerate, {}};
    // Sized without clearing: the read writes every sample, and a short read is refused.
    wav.samples.resize(static_cast<std::size_t>(info.frames) *
                       static_cast<std::size_t>(info.channels));
    const sf_count_t read = sf_readf_short(in.get(), wav.samples.data(), info.frames);
    if (read != info.frames) {
        error = "only " + std::to_string(read) + " of " + std::to_string(info.frames) +
                " frames could be read";
        return std::nullopt;
    }
    return wav;
}

std::optional<WavShape> ReadWavShape(const std::filesystem::path& file, std::string& error) {
    SF_INFO info;
    if (!OpenPlayable(file, info, error)) return std::nullopt;
    return WavShape{info.channels, info.samplerate, static_cast<std::size_t>(info.frames)};
}

bool WriteWav(const std::filesystem::path& file, const WavSamples& wav, std::string& error) {
    error.clear();
    SF_INFO info{};
    info.channels = wav.channels;
    info.samplerate = wav.sampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    Sndfile out(sf_open(file.c_str(), SFM_WRITE, &info));
    if (!out) {
        error = "cannot write " + file.string() + ": " + sf_strerror(nullptr);
        return false;
    }
    const sf_count_t frames = static_cast<sf_count_t>(wav.samples.size()) / wav.channels;
    if (sf_writef_short(out.get(), wav.samples.data(), frames) != frames) {
        error = "cannot write " + file.string() + ": " + sf_strerror(out.get());
        return false;
    }
    // Closing writes the header's sizes; a failure there leaves a broken file.
    if (sf_close(out.release()) != 0) {
        error = "cannot finish " + file.string();
        return false;
    }
    return true;
}

}  // namespace sg
