// Png.h: the running game's current frame written as a PNG picture, with no display.
#pragma once

#include <filesystem>
#include <string>

namespace slidegate {

/// Renders the current frame into a width x height image and writes it to `file`. Returns
/// false with the reason in `error` when it cannot.
bool WriteFramePng(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace slidegate
