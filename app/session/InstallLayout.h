// InstallLayout.h: where the game's data folders are: beside an installed binary
// (PREFIX/bin/slidegate finds PREFIX/share/slidegate), else the folders of the build.
#pragma once

#include <filesystem>
#include <system_error>

namespace slidegate {

/// The running binary's own file, read from the system rather than from anything the
/// environment sets; empty with `error` set when it cannot be read.
std::filesystem::path RunningBinary(std::error_code& error);

/// The authored assets: PREFIX/share/slidegate/assets when the running binary is installed.
std::filesystem::path DefaultAssetsDir();
/// The clips synthesised at build time: PREFIX/share/slidegate/generated-assets when installed.
std::filesystem::path DefaultGeneratedAssetsDir();

}  // namespace slidegate
