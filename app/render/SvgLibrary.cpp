// SvgLibrary.cpp
#include "app/render/SvgLibrary.h"

#include <dlfcn.h>

#include <cstring>
#include <future>

namespace slidegate {
namespace {

/// librsvg's run-time name (kept by every 2.x release).
constexpr char kSvgLibrary[] = "librsvg-2.so.2";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    void* symbol = dlsym(library, name);
    // POSIX: a function's address read through dlsym's object pointer.
    if (symbol) std::memcpy(&function, &symbol, sizeof function);
    return symbol != nullptr;
}

SvgLibrary Load() {
    SvgLibrary svg;
    void* library = dlopen(kSvgLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        svg.error = std::string("cannot load ") + kSvgLibrary + ": " + dlerror();
        return svg;
    }
    if (!Find(library, "rsvg_handle_new_from_file", svg.newFromFile) ||
        !Find(library, "rsvg_handle_render_document", svg.renderDocument))
        svg.error = std::string(kSvgLibrary) + " lacks a function: " + dlerror();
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
    return Loading().get();
}

}  // namespace slidegate
