// InstallLayout.h: where the game's data folders are: beside an installed binary
// (PREFIX/bin/slidegate finds PREFIX/share/slidegate), else the folders of the build.
#pragma once

#include <filesystem>

namespace slidegate {

/// The authored assets: PREFIX/share/slidegate/assets when the running binary is installed.
std::filesystem::path DefaultAssetsDir();
/// The clips synthesised at build time: PREFIX/share/slidegate/generated-assets when installed.
std::filesystem::path DefaultGeneratedAssetsDir();

}  // namespace slidegate
