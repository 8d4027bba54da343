// PrefsCommands.cpp: `slidegate record` and `slidegate prefs`: the store read and written by hand.
#include "app/commands/PrefsCommands.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <variant>

#include "app/session/DataDir.h"
#include "engine/store/SqliteStore.h"
#include "game/frame/Records.h"
#include "game/frame/UserData.h"

namespace slidegate {
namespace {

// Prints, lists, writes and deletes stored values by hand, one action per command. Each command
// opens its own store on the data folder and returns an exit code: 0 on success, 1 for a key that
// is not stored, 2 for a value that cannot be parsed. A stored value is text, a 32-bit integer or
// a float; it is turned into text here for output, and PrefsSet converts the other way.
std::string Describe(const sg::StoredValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    char buffer[32];
    // Nine significant digits are enough to tell any two floats apart, so 0.1f prints as
    // 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(std::get<float>(value)));
    return buffer;
}

const char* TypeName(const sg::StoredValue& value) {
    if (std::holds_alternative<std::string>(value)) return "text";
    if (std::holds_alternative<std::int32_t>(value)) return "int";
    return "float";
}

sg::SqliteStore OpenStore(const std::filesystem::path& dataDir) {
    EnsureDataDir(dataDir);
    return sg::SqliteStore(StoreFile(dataDir));
}

}  // namespace

int PrintRecord(const std::filesystem::path& dataDir) {
    sg::SqliteStore store = OpenStore(dataDir);
    sg::Prefs::SetStore(&store);
    GameData data;
    std::cout << data.Load<UserData>().SavedForm() << "\n";
    // Prefs holds the address of a local, so it is cleared before the store is destroyed on
    // return.
    sg::Prefs::SetStore(nullptr);
    return 0;
}

int PrefsList(const std::filesystem::path& dataDir) {
    sg::SqliteStore store = OpenStore(dataDir);
    for (const auto& key : store.Keys())
        if (auto value = store.Get(key))
            std::cout << key << "\t" << TypeName(*value) << "\t" << Describe(*value) << "\n";
    return 0;
}

int PrefsGet(const std::filesystem::path& dataDir, const std::string& key) {
    sg::SqliteStore store = OpenStore(dataDir);
    auto value = store.Get(key);
    if (!value) {
        std::cerr << "slidegate: no value stored under \"" << key << "\"\n";
        return 1;
    }
    std::cout << Describe(*value) << "\n";
    return 0;
}

int PrefsSet(const std::filesystem::path& dataDir, const std::string& key, const std::string& value,
             PrefsType type) {
    // Stays text unless a branch below replaces it. The value is parsed before the store is
    // opened, so a bad one changes nothing.
    sg::StoredValue stored = value;
    if (type == PrefsType::Int) {
        std::int32_t number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must use up the whole text: "12x" stops at the x, and "2147483648" is out of
        // range.
        if (ec != std::errc{} || end != value.data() + value.size()) {
            std::cerr << "slidegate: \"" << value << "\" is not a 32-bit integer\n";
            return 2;
        }
        stored = number;
    } else if (type == PrefsType::Float) {
        char* end = nullptr;
        const float number = std::strtof(value.c_str(), &end);
        // Empty text needs its own test: strtof then stops at the start, which is also the end.
        if (value.empty() || end != value.c_str() + value.size()) {
            std::cerr << "slidegate: \"" << value << "\" is not a decimal number\n";
            return 2;
        }
        stored = number;
    }
    sg::SqliteStore store = OpenStore(dataDir);
    store.Set(key, stored);
    return 0;
}

int PrefsDelete(const std::filesystem::path& dataDir, const std::string& key) {
    sg::SqliteStore store = OpenStore(dataDir);
    if (!store.Delete(key)) {
        std::cerr << "slidegate: no value stored under \"" << key << "\"\n";
        return 1;
    }
    return 0;
}

}  // namespace slidegate
