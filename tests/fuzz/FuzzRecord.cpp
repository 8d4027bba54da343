// FuzzRecord.cpp: libFuzzer target: any stored text read as the progress record.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/frame/Records.h"
#include "game/frame/UserData.h"

namespace {

struct Read {
    std::string saved;    // the record's saved form after the read
    std::string outcome;  // the store's every value and the log's every line besides
};

/// Reads `text` stored as the record or its last good copy.
Read ReadStored(std::string_view text, bool asLastGood) {
    // A fresh store in memory for each input: reading the record needs no engine and no file.
    sg::MemoryStore store;
    sg::Prefs::SetStore(&store);
    sg::LogCapture log;
    store.SetString(asLastGood ? "UserData.lastGood" : "UserData", text);
    slidegate::GameData data;
    Read read{data.Load<slidegate::UserData>().SavedForm(), ""};
    sg::Prefs::SetStore(nullptr);
    for (const std::string& key : store.Keys()) {
        read.outcome += key + "=";
        std::visit(
            [&read](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    read.outcome += value;
                else
                    read.outcome += std::to_string(value);
            },
            *store.Get(key));
        read.outcome += "\n";
    }
    for (const sg::LogEntry& entry : log.Entries())
        read.outcome += std::string(sg::LogLevelName(entry.level)) + ": " + entry.text + "\n";
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sg::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the copy the text is stored as: the record or its last good copy.
    const bool asLastGood = size > 0 && (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Read first = ReadStored(text, asLastGood);
    // What was read, saved and read again is the same record. That depends on the saved form
    // alone, and most inputs save one seen before: each form is read back once.
    static std::unordered_set<std::size_t> readBack;
    if (readBack.size() > 1'000'000) readBack.clear();  // bounds the fuzzer's memory
    if (readBack.insert(std::hash<std::string>{}(first.saved)).second &&
        ReadStored(first.saved, false).saved != first.saved)
        __builtin_trap();
    // Nothing of one read is left for the next: one input in 16, chosen by its bytes, is read
    // twice and must give the same outcome both times.
    if (std::hash<std::string_view>{}(text) % 16 == 0) {
        const Read again = ReadStored(text, asLastGood);
        if (again.saved != first.saved || again.outcome != first.outcome) __builtin_trap();
    }
    return 0;
}
