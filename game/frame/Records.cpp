// Records.cpp: loading and saving records in the key-value store, with a last good copy.
#include "game/frame/Records.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace slidegate {
namespace {

std::string List(const std::vector<std::string>& names) {
    std::string list;
    for (auto& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string LastGoodKey(std::string_view key) {
    return std::string(key) + ".lastGood";
}

const std::string* Text(const std::optional<sg::StoredValue>& value) {
    return value ? std::get_if<std::string>(&*value) : nullptr;
}

}  // namespace

bool SavePrefs::ReadSaved(const std::string& text) {
    // The sorted kind: a damaged text with many members parses in time n log n, where the
    // ordered kind, inserting each member after a search of those before it, takes n².
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    const std::string key(RecordKey());
    auto bad = ReadFields(json);
    if (!bad.empty())
        sg::Log::Warning("Saved record \"" + key + "\" has members of the wrong type (" +
                         List(bad) + "); they keep their defaults");
    auto mended = MendRanges();
    if (!mended.empty())
        sg::Log::Warning("Saved record \"" + key + "\" has members out of range (" + List(mended) +
                         "); they were brought back into range");
    return true;
}

void SavePrefs::Load() {
    const std::string key(RecordKey());
    std::optional<sg::StoredValue> saved, lastGood;
    try {
        saved = sg::Prefs::Store()->Get(key);
        lastGood = sg::Prefs::Store()->Get(LastGoodKey(key));
    } catch (const sg::StoreError& e) {
        unreadable_ = true;
        ProgressForm(savedProgress_);
        sg::Log::Warning("Cannot read the saved progress \"" + key + "\": " + e.what() +
                         ". It is kept untouched and this run will not save over it; close "
                         "the other program and start the game again to play on with it");
        sg::Prefs::ReportProblem("Saved progress cannot be read: this run does not save it");
        return;
    }
    if (!saved && !lastGood) {
        Save();
        return;
    }
    const std::string* text = Text(saved);
    if (text && ReadSaved(*text)) {
        ProgressForm(savedProgress_);
        return;
    }
    const std::string* copy = Text(lastGood);
    if (copy && ReadSaved(*copy)) {
        sg::Log::Warning("Saved record \"" + key + "\" is " +
                         (saved ? "not a JSON object" : "missing") +
                         "; its last good copy was restored");
        Save();
        return;
    }
    ProgressForm(savedProgress_);
    sg::Log::Warning("Saved record \"" + key +
                     "\" is not a JSON object; keeping the defaults (the next save "
                     "replaces it)");
}

void SavePrefs::Save() {
    ProgressForm(savedProgress_);
    if (unreadable_) return;
    const std::string form = SavedForm();
    // The record and its copy in one write: one flush to the disk, and never one without the
    // other.
    sg::Prefs::SetStrings({{RecordKey(), form}, {LastGoodKey(RecordKey()), form}});
}

void SavePrefs::SaveIfChanged() {
    ProgressForm(progressNow_);
    if (progressNow_ != savedProgress_) Save();
}

std::string SavePrefs::SavedForm() {
    return WriteFields().dump();
}

void GameData::SaveAll() {
    ForEach([](DataSave& record) { record.Save(); });
}

void GameData::SaveChanged() {
    ForEach([](DataSave& record) { record.SaveIfChanged(); });
}

}  // namespace slidegate
