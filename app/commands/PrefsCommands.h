// PrefsCommands.h: `slidegate record` and `slidegate prefs ...`: a save read and written by hand.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace slidegate {

/// Prints the progress record as loaded, in its saved form, on one line.
int PrintRecord(const std::filesystem::path& dataDir);

enum class PrefsType { Text, Int, Float };

int PrefsList(const std::filesystem::path& dataDir);
int PrefsGet(const std::filesystem::path& dataDir, const std::string& key);
int PrefsSet(const std::filesystem::path& dataDir, const std::string& key, const std::string& value,
             PrefsType type);
int PrefsDelete(const std::filesystem::path& dataDir, const std::string& key);

}  // namespace slidegate
