// WindowPlacement.h: the window's size, position and full-screen state, kept in the data
// folder between runs.
#pragma once

#include <filesystem>
#include <optional>

namespace slidegate {

struct WindowPlacement {
    int x = 0, y = 0;           ///< the top-left corner, in window units
    int width = 0, height = 0;  ///< window units, full screen aside
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// The placement saved in `file`; nothing when it is missing, unreadable or not sensible
/// (a size below the window's minimum or beyond any screen).
std::optional<WindowPlacement> ReadWindowPlacement(const std::filesystem::path& file);
/// Saves it; false when the file cannot be written.
bool WriteWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

}  // namespace slidegate
