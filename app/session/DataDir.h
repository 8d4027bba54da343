// DataDir.h: where the player's data lives ($XDG_DATA_HOME/slidegate unless told otherwise),
// and a run's that keeps nothing.
#pragma once

#include <filesystem>
#include <string>

namespace slidegate {

/// The data folder: `override` when given, else $XDG_DATA_HOME/slidegate, else
/// ~/.local/share/slidegate.
std::filesystem::path ResolveDataDir(const std::string& override);

/// Creates the folder (and its parents) if needed, readable by its owner only (0700).
/// Throws std::runtime_error with a clear message when it cannot.
void EnsureDataDir(const std::filesystem::path& dir);

/// Makes a fresh, private folder for a run that keeps nothing: in memory where the machine has
/// /dev/shm, else in /tmp. Throws std::runtime_error when it cannot.
std::filesystem::path MakeTemporaryDataDir();

/// The key-value store's file inside the data folder.
std::filesystem::path StoreFile(const std::filesystem::path& dataDir);

}  // namespace slidegate
