// SvgLibrary.h: librsvg, the icons' reader, loaded on a thread of its own: it is the largest
// library the window uses, and its loading overlaps the window's opening instead of delaying the
// first picture.
#pragma once

#include <librsvg/rsvg.h>

#include <string>

namespace slidegate {

struct SvgLibrary {
    decltype(&rsvg_handle_new_from_file) newFromFile = nullptr;
    decltype(&rsvg_handle_render_document) renderDocument = nullptr;
    std::string error;  // why icons cannot be drawn, when they cannot
};

/// Starts loading librsvg in the background, once; returns at once.
void StartLoadingSvg();

/// The library, waiting for it to finish loading (started here if nothing started it); the
/// log says once when it cannot be loaded.
const SvgLibrary& Svg();

}  // namespace slidegate
