// SvgLibrary.cpp: librsvg opened and its two functions looked up on a thread of their own.
#include "app/render/SvgLibrary.h"

#include <future>

#include "engine/core/Log.h"
#include "engine/core/RuntimeLibrary.h"

namespace slidegate {
namespace {

/// librsvg's run-time name (kept by every 2.x release).
constexpr char kSvgLibrary[] = "librsvg-2.so.2";

SvgLibrary Load() {
    SvgLibrary svg;
    if (void* library = sg::OpenRuntimeLibrary(kSvgLibrary, svg.error))
        (void)(sg::FindFunction(library, kSvgLibrary, "rsvg_handle_new_from_file", svg.newFromFile,
                                svg.error) &&
               sg::FindFunction(library, kSvgLibrary, "rsvg_handle_render_document",
                                svg.renderDocument, svg.error));
    return svg;
}

const std::shared_future<SvgLibrary>& Loading() {
    static const std::shared_future<SvgLibrary> loading = std::async(std::launch::async, Load);
    return loading;
}

}  // namespace

void StartLoadingSvg() {
    Loading();
}

const SvgLibrary& Svg() {
    const SvgLibrary& svg = Loading().get();
    // Without the library the pictures are drawn without their icons, said once.
    static const bool said = !svg.error.empty() && (sg::Log::Error(svg.error), true);
    (void)said;
    return svg;
}

}  // namespace slidegate
