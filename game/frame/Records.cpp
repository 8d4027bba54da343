// Records.cpp: loading and saving records in the key-value store.
#include "game/frame/Records.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace slidegate {

void SavePrefs::Load() {
    const std::string key(RecordKey());
    if (!sg::Prefs::HasKey(key)) {
        Save();
        return;
    }
    const std::string text = sg::Prefs::GetString(key);
    sg::Json json = sg::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        sg::Log::Warning("Saved record \"" + key +
                         "\" is not a JSON object; keeping the defaults (the next save "
                         "replaces it)");
        return;
    }
    auto bad = ReadFields(json);
    if (!bad.empty()) {
        std::string list;
        for (auto& name : bad)
            list += (list.empty() ? "" : ", ") + name;
        sg::Log::Warning("Saved record \"" + key + "\" has members of the wrong type (" + list +
                         "); they keep their defaults");
    }
}

void SavePrefs::Save() {
    sg::Prefs::SetString(RecordKey(), SavedForm());
}

std::string SavePrefs::SavedForm() {
    return WriteFields().dump();
}

void GameData::SaveAll() {
    ForEach([](DataSave& record) { record.Save(); });
}

}  // namespace slidegate
