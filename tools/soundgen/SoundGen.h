// SoundGen.h: the generator's one job: synthesise every clip and write it under a folder.
#pragma once

#include <filesystem>
#include <vector>

namespace slidegate::soundgen {

/// Writes every clip of the catalogue as `outDir/Sounds/<folder>/<name>.wav`, making the
/// folders (Voice too, empty) as needed, and returns the files written in catalogue order.
/// The same bytes every run. Throws std::runtime_error (std::filesystem::filesystem_error
/// for folders) naming the path that cannot be written.
std::vector<std::filesystem::path> GenerateSounds(const std::filesystem::path& outDir);

}  // namespace slidegate::soundgen
