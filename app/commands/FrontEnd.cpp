// FrontEnd.cpp: finds the drawing and window module from the running binary's own path (never
// from a path the environment chooses) and loads it once.
#include "app/commands/FrontEnd.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "app/session/InstallLayout.h"
#include "app/window/DisplayNamed.h"
#include "engine/core/RuntimeLibrary.h"

namespace slidegate {
namespace {

namespace fs = std::filesystem;

fs::path ModuleFile() {
    std::error_code error;
    const fs::path self = RunningBinary(error);
    if (error) throw std::runtime_error("cannot find the running binary: " + error.message());
    const fs::path installed =
        (self.parent_path() / kInstalledFrontEndDir / kFrontEndFile).lexically_normal();
    return fs::exists(installed, error) ? installed : self.parent_path() / kFrontEndFile;
}

/// fontconfig's run-time name (the module links it for its texts).
constexpr char kFontConfigLibrary[] = "libfontconfig.so.1";

/// Starts fontconfig's set-up (reading its configuration and every font folder's cache, which
/// the first text of any picture waits for) on a thread of its own, once a display is named:
/// without one no window opens, and pictures drawn without one wait for their fonts as they
/// always did. No thread either when fontconfig cannot be opened, which loading the module
/// then reports.
std::thread StartFontSetUp() {
    if (!DisplayNamed()) return {};
    std::string error;
    void* library = sg::OpenRuntimeLibrary(kFontConfigLibrary, error);
    int (*setUp)() = nullptr;
    if (!library || !sg::FindFunction(library, kFontConfigLibrary, "FcInit", setUp, error))
        return {};
    return std::thread(setUp);
}

const FrontEnd* Load() {
    const fs::path file = ModuleFile();
    // fontconfig sets itself up while the module and its libraries load, and the module's
    // texts find it ready. The thread ends before the module runs: opening the window may
    // start another program from a copy of this process, which is only safe while no other
    // thread runs.
    std::thread fontSetUp = StartFontSetUp();
    void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (fontSetUp.joinable()) fontSetUp.join();
    if (!module)
        throw std::runtime_error(std::string("cannot load the window and drawing module: ") +
                                 dlerror());
    using Entry = const FrontEnd* (*)();
    // POSIX: a function's address read through dlsym's object pointer.
    Entry entry = nullptr;
    void* symbol = dlsym(module, kFrontEndEntry);
    if (symbol) std::memcpy(&entry, &symbol, sizeof entry);
    const FrontEnd* frontEnd = entry ? entry() : nullptr;
    if (!frontEnd || std::strcmp(frontEnd->version, SLIDEGATE_VERSION) != 0)
        throw std::runtime_error(file.string() +
                                 " is not this version's window and drawing module");
    return frontEnd;
}

}  // namespace

const FrontEnd& LoadFrontEnd() {
    // Loaded once and kept: the module stays mapped until the process ends.
    static const FrontEnd* const frontEnd = Load();
    return *frontEnd;
}

}  // namespace slidegate
