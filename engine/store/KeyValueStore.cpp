// KeyValueStore.cpp: typed reads, the in-memory store and the Prefs facade.
#include "engine/store/KeyValueStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace sg {

// Gives typed access to stored values and keeps store failures away from callers. A typed read
// falls back when the key is missing or holds another type; nothing is converted. The Prefs calls
// go to the store given to SetStore, or to one in memory, with reads passing through ReadOr and
// writes through WriteAll. Both catch StoreError and share flags that limit a run of failures to
// one warning, while deleting and flushing log each failure.
std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto v = Get(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return std::string(fallback);
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    auto v = Get(key);
    if (v && std::holds_alternative<std::int32_t>(*v)) return std::get<std::int32_t>(*v);
    return fallback;
}

// A number saved with SetInt is not found here: a stored int 3 gives the fallback, not 3.0.
float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    auto v = Get(key);
    if (v && std::holds_alternative<float>(*v)) return std::get<float>(*v);
    return fallback;
}

// Pairs are set in order, so the last one wins for a repeated key. If Set throws, the pairs before
// it have already been set and the rest are not tried.
void KeyValueStore::SetAll(std::span<const KeyAndValue> values) {
    for (const auto& [key, value] : values)
        Set(key, value);
}

std::optional<StoredValue> MemoryStore::Get(std::string_view key) const {
    for (auto& [k, v] : values_)
        if (k == key) return v;
    return std::nullopt;
}

// Overwriting in place keeps one entry per key, which Get relies on as it stops at the first
// match. The new value may be of another type.
void MemoryStore::Set(std::string_view key, const StoredValue& value) {
    for (auto& [k, v] : values_)
        if (k == key) {
            v = value;
            return;
        }
    values_.emplace_back(std::string(key), value);
}

bool MemoryStore::Delete(std::string_view key) {
    return std::erase_if(values_, [key](const auto& kv) { return kv.first == key; }) > 0;
}

// Sorted, so the result does not depend on the order in which keys were first set.
std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : values_)
        keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

namespace {
// Not owned: the store must outlive its use here, or be replaced through SetStore first.
KeyValueStore* gStore = nullptr;

KeyValueStore& Active() {
    // Without a configured store (a unit test that does not care) values live in memory.
    static MemoryStore fallback;
    // Values written to the fallback stay there when a store is set later; they are not carried
    // over.
    return gStore ? *gStore : fallback;
}

// Each flag tells whether the latest attempt failed. For the results fail, fail, success, fail, a
// warning is logged at the first and the fourth.
bool gWriteFailing = false;
bool gReadFailing = false;
std::string gProblem;

/// Reads through `read`, giving `fallback` when the store cannot be read, with a warning
/// the first time in a row.
template <class T, class Read>
T ReadOr(std::string_view key, T fallback, Read read) {
    try {
        T value = read(Active());
        // Reached only when the read did not throw, so the next failure warns again.
        gReadFailing = false;
        return value;
    } catch (const StoreError& e) {
        if (!gReadFailing)
            Log::Warning("Cannot read \"" + std::string(key) + "\" from the store: " + e.what());
        gReadFailing = true;
        return fallback;
    }
}

/// Writes `values` together; the warning names the first key.
bool WriteAll(std::span<const KeyAndValue> values) {
    try {
        Active().SetAll(values);
    } catch (const StoreError& e) {
        if (!gWriteFailing)
            Log::Warning("Cannot save \"" + std::string(values.front().first) + "\": " + e.what() +
                         "; the game plays on and tries again at the next save");
        gWriteFailing = true;
        gProblem = "Progress cannot be saved right now (see the log)";
        return false;
    }
    // The problem text is cleared only on recovery from a failed write, so one set through
    // ReportProblem survives ordinary saves.
    if (gWriteFailing) {
        Log::Info("Saving works again");
        gProblem.clear();
    }
    gWriteFailing = false;
    // Traced after the store has accepted the values, so failed saves leave no "save" entry.
    if (Trace::Enabled())
        for (const auto& [key, value] : values)
            Trace::Emit("save", {{"key", key}});
    return true;
}

bool Write(std::string_view key, StoredValue value) {
    const KeyAndValue one{key, std::move(value)};
    return WriteAll({&one, 1});
}
}  // namespace

// Starting afresh lets the new store's first failure be logged even if the old one was failing.
// Null selects the store in memory.
void Prefs::SetStore(KeyValueStore* store) {
    gStore = store;
    gWriteFailing = gReadFailing = false;
    gProblem.clear();
}
const std::string& Prefs::Problem() {
    return gProblem;
}
void Prefs::ReportProblem(std::string text) {
    gProblem = std::move(text);
}
// Never null, as the store in memory stands in when none is set.
KeyValueStore* Prefs::Store() {
    return &Active();
}
// Also false when the store cannot be read, so false does not prove that the key is absent.
bool Prefs::HasKey(std::string_view key) {
    return ReadOr(key, false, [key](KeyValueStore& s) { return s.HasKey(key); });
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return ReadOr(key, std::string(fallback),
                  [&](KeyValueStore& s) { return s.GetString(key, fallback); });
}
std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) {
    return ReadOr(key, fallback, [&](KeyValueStore& s) { return s.GetInt(key, fallback); });
}
float Prefs::GetFloat(std::string_view key, float fallback) {
    return ReadOr(key, fallback, [&](KeyValueStore& s) { return s.GetFloat(key, fallback); });
}
bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}
bool Prefs::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, value);
}
bool Prefs::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}
// Goes through a single WriteAll, so a failure gives one result and at most one warning for the
// whole group.
bool Prefs::SetStrings(
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::vector<KeyAndValue> all;
    all.reserve(values.size());
    for (const auto& [key, value] : values)
        all.emplace_back(key, std::string(value));
    return WriteAll(all);
}
// A failure is only logged; it changes neither the failing flags nor the problem text, and the
// caller is not told.
void Prefs::DeleteKey(std::string_view key) {
    try {
        Active().Delete(key);
    } catch (const StoreError& e) {
        Log::Warning("Cannot delete \"" + std::string(key) + "\": " + e.what());
    }
}
void Prefs::Save() {
    try {
        Active().Flush();
    } catch (const StoreError& e) {
        Log::Warning(std::string("Cannot flush the store: ") + e.what());
    }
}

}  // namespace sg
