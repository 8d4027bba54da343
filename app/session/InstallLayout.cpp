// InstallLayout.cpp: the installed share folder is looked for from the running binary's own
// path, so an installed game runs from any working folder and never reads the source tree.
#include "app/session/InstallLayout.h"

#include <system_error>

namespace slidegate {
namespace {

namespace fs = std::filesystem;

/// PREFIX/share/slidegate for a binary at PREFIX/bin, or empty when that folder is missing.
fs::path InstalledShare() {
    std::error_code error;
    const fs::path self = RunningBinary(error);
    if (error) return {};
    const fs::path share = self.parent_path().parent_path() / "share" / "slidegate";
    return fs::is_directory(share / "assets", error) ? share : fs::path();
}

}  // namespace

fs::path RunningBinary(std::error_code& error) {
    return fs::read_symlink("/proc/self/exe", error);
}

fs::path DefaultAssetsDir() {
    const fs::path share = InstalledShare();
    return share.empty() ? fs::path(SLIDEGATE_DEFAULT_ASSETS) : share / "assets";
}

fs::path DefaultGeneratedAssetsDir() {
    const fs::path share = InstalledShare();
    return share.empty() ? fs::path(SLIDEGATE_GENERATED_ASSETS) : share / "generated-assets";
}

}  // namespace slidegate
