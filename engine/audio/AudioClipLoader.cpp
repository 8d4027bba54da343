// AudioClipLoader.cpp: the WAV loader of Assets, and the lookup in the extra sound folders.
#include "engine/audio/AudioClipLoader.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/asset/Assets.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kExtensions{"wav"};

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots;
    return roots;
}

// The header is read now, to refuse a bad file at once and to know the clip's length; the
// samples wait until a sound device asks for them.
std::shared_ptr<AudioClip> ReadClipFile(const fs::path& file, const std::string& assetPath) {
    std::string error;
    const std::optional<WavShape> shape = ReadWavShape(file, error);
    if (!shape) {
        Log::Error("Bad audio file " + file.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(
        fs::path(assetPath).filename().string(), assetPath, shape->channels, shape->sampleRate,
        shape->frames, [file] {
            std::string why;
            std::optional<WavSamples> wav = ReadWav(file, why);
            if (wav) return std::move(wav->samples);
            // Gone or broken since its header was read: it plays as silence of its length.
            Log::Error("Bad audio file " + file.string() + ": " + why);
            return Samples{};
        });
}

}  // namespace

void RegisterAudioClipLoader() {
    Assets::RegisterLoader<AudioClip>(kExtensions, ReadClipFile);
}

void SetAudioSearchRoots(std::vector<std::filesystem::path> roots) {
    Roots() = std::move(roots);
}

const std::vector<std::filesystem::path>& AudioSearchRoots() {
    return Roots();
}

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view assetPath) {
    // A file in the assets folder wins, even a bad one: it is what the designer put there.
    if (Assets::ResolveFile(assetPath, kExtensions)) return Assets::Load<AudioClip>(assetPath);
    const std::string relative = std::string(assetPath) + "." + kExtensions.front();
    for (const fs::path& root : Roots()) {
        std::error_code ec;
        const fs::path file = root / relative;
        if (fs::is_regular_file(file, ec)) return ReadClipFile(file, std::string(assetPath));
    }
    return nullptr;
}

}  // namespace sg
