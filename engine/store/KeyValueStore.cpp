// KeyValueStore.cpp: typed reads, the in-memory store and the Prefs facade.
#include "engine/store/KeyValueStore.h"

#include <algorithm>

#include "engine/core/Trace.h"

namespace sg {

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

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    auto v = Get(key);
    if (v && std::holds_alternative<float>(*v)) return std::get<float>(*v);
    return fallback;
}

std::optional<StoredValue> MemoryStore::Get(std::string_view key) const {
    for (auto& [k, v] : values_)
        if (k == key) return v;
    return std::nullopt;
}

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

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : values_)
        keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

namespace {
KeyValueStore* gStore = nullptr;

KeyValueStore& Active() {
    // Without a configured store (a unit test that does not care) values live in memory.
    static MemoryStore fallback;
    return gStore ? *gStore : fallback;
}

void Saved(std::string_view key) {
    if (Trace::Enabled()) Trace::Emit("save", {{"key", key}});
}
}  // namespace

void Prefs::SetStore(KeyValueStore* store) {
    gStore = store;
}
KeyValueStore* Prefs::Store() {
    return &Active();
}
bool Prefs::HasKey(std::string_view key) {
    return Active().HasKey(key);
}
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Active().GetString(key, fallback);
}
std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) {
    return Active().GetInt(key, fallback);
}
float Prefs::GetFloat(std::string_view key, float fallback) {
    return Active().GetFloat(key, fallback);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Active().SetString(key, value);
    Saved(key);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Active().SetInt(key, value);
    Saved(key);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Active().SetFloat(key, value);
    Saved(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Active().Delete(key);
}
void Prefs::Save() {
    Active().Flush();
}

}  // namespace sg
