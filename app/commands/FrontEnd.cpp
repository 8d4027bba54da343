// FrontEnd.cpp: finds the drawing and window module from the running binary's own path (never
// from a path the environment chooses) and loads it once.
#include "app/commands/FrontEnd.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "app/session/InstallLayout.h"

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

const FrontEnd* Load() {
    const fs::path file = ModuleFile();
    void* module = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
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
