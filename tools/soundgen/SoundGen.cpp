// SoundGen.cpp: lays the catalogue's clips out under Sounds/ as WAV files.
#include "tools/soundgen/SoundGen.h"

#include <future>
#include <string>

#include "tools/soundgen/Catalogue.h"
#include "tools/soundgen/Wav.h"

namespace slidegate::soundgen {

std::vector<std::filesystem::path> GenerateSounds(const std::filesystem::path& outDir) {
    const auto sounds = outDir / "Sounds";
    for (std::string_view folder : SoundFolders())
        std::filesystem::create_directories(sounds / folder);
    // Each clip is made from nothing but its own recipe, so they can all be made at once.
    std::vector<std::future<Sound>> made;
    for (const ClipRecipe& clip : Catalogue())
        made.push_back(std::async(std::launch::async, clip.make));
    std::vector<std::filesystem::path> written;
    for (std::size_t i = 0; i < made.size(); ++i) {
        const ClipRecipe& clip = Catalogue()[i];
        auto path = sounds / clip.folder / (std::string(clip.name) + ".wav");
        WriteWav(path, made[i].get());
        written.push_back(std::move(path));
    }
    return written;
}

}  // namespace slidegate::soundgen
