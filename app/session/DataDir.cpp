// DataDir.cpp: the data folder: $XDG_DATA_HOME or ~/.local/share, made private (0700), and a
// temporary one in memory.
#include "app/session/DataDir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace slidegate {

std::filesystem::path ResolveDataDir(const std::string& override) {
    if (!override.empty()) return override;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "slidegate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "slidegate";
    throw std::runtime_error("cannot find a data folder: set HOME, XDG_DATA_HOME or --data-dir");
}

void EnsureDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir))
        throw std::runtime_error("cannot create the data folder " + dir.string() + ": " +
                                 (ec ? ec.message() : "not a folder"));
    // Only a folder that is not private yet is changed, so one on a read-only disk still opens.
    if (std::filesystem::status(dir, ec).permissions() == std::filesystem::perms::owner_all) return;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    if (ec)
        throw std::runtime_error("cannot restrict the data folder " + dir.string() + ": " +
                                 ec.message());
}

std::filesystem::path MakeTemporaryDataDir() {
    // The folder goes at the end of the run. On a disk, each of its files made and removed
    // waits on the disk's journal, which other programs' writes hold up on a busy machine.
    std::error_code ec;
    const bool memory =
        std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK | X_OK) == 0;
    std::string pattern = std::string(memory ? "/dev/shm" : "/tmp") + "/slidegate-run-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    return pattern;
}

std::filesystem::path StoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "prefs.sqlite3";
}

}  // namespace slidegate
