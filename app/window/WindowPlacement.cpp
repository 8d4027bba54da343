// WindowPlacement.cpp: one line of five numbers, "x y width height fullscreen".
#include "app/window/WindowPlacement.h"

#include <fstream>

namespace slidegate {
namespace {

// Keeps the placement as one line of text. Reading refuses values outside the bounds below, while
// writing stores what it is given.
constexpr int kMinWidth = 180, kMinHeight = 320;  // the window's own minimum size
constexpr int kMaxSide = 16384;
constexpr int kMaxOffset = 65536;

}  // namespace

std::optional<WindowPlacement> ReadWindowPlacement(const std::filesystem::path& file) {
    std::ifstream in(file);
    WindowPlacement p;
    int full = 0;
    // A missing file fails the first extraction, so missing, short and non-numeric content all
    // leave here. Text after the fifth number is not looked at.
    if (!(in >> p.x >> p.y >> p.width >> p.height >> full)) return std::nullopt;
    // The limits themselves pass: 180 by 320 is accepted, 179 by 320 is not.
    if (p.width < kMinWidth || p.height < kMinHeight || p.width > kMaxSide || p.height > kMaxSide ||
        p.x < -kMaxOffset || p.x > kMaxOffset || p.y < -kMaxOffset || p.y > kMaxOffset ||
        (full != 0 && full != 1))
        return std::nullopt;
    p.fullScreen = full == 1;
    return p;
}

bool WriteWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    std::ofstream out(file, std::ios::trunc);
    // After a failed open these writes do nothing, and the stream stays failed for the return to
    // report.
    out << placement.x << ' ' << placement.y << ' ' << placement.width << ' ' << placement.height
        << ' ' << (placement.fullScreen ? 1 : 0) << '\n';
    return static_cast<bool>(out);
}

}  // namespace slidegate
