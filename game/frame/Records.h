// Records.h: typed records held by a store, one object per record class, and the saved
// records kept as JSON in the key-value store under their class name.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/record/Fields.h"

namespace slidegate {

class IData {
  public:
    virtual ~IData() = default;
    /// Runs once, when the store creates the record.
    virtual void Load() = 0;
};

class DataSave : public IData {
  public:
    void Load() override = 0;
    virtual void Save() = 0;
    /// Saves at once when what the player would miss after a crash has changed since the
    /// last save; the launcher calls it at the end of every frame.
    virtual void SaveIfChanged() {}
};

/// A record saved in the key-value store: the key is the record class's short name, the
/// value the JSON of its fields in declaration order.
class SavePrefs : public DataSave {
  public:
    /// Reads the stored record over the defaults; with nothing stored, stores the defaults.
    /// A stored text that is not JSON is replaced by the last good copy (kept under the key
    /// followed by ".lastGood") with a warning; a member of the wrong type, or out of its
    /// sane range, is reported with a warning naming it and keeps its default or is brought
    /// into range. When the store cannot be read at all (busy, damaged, an I/O error) the
    /// record keeps its defaults, a warning says so, and this run never saves over the
    /// stored one.
    void Load() override;
    /// Writes the record, then its last good copy. A write that fails leaves the game
    /// playing on; the next save moment tries again.
    void Save() override;
    void SaveIfChanged() override;
    /// The saved form, as Save writes it.
    std::string SavedForm();
    /// The stored record could not be read, so this run does not write it.
    bool Unreadable() const { return unreadable_; }

  protected:
    virtual std::string_view RecordKey() const = 0;
    virtual sg::Json WriteFields() = 0;
    /// Returns the names of members that could not be read.
    virtual std::vector<std::string> ReadFields(const nlohmann::json& json) = 0;
    /// The members whose change is saved at the end of the frame, as numbers, written over
    /// `form`; none for a record that only saves at the usual moments. Asked every frame,
    /// so it fills a kept list in place of building a text.
    virtual void ProgressForm(std::vector<std::int64_t>& form) const { form.clear(); }
    /// Brings members out of their sane range back into it; returns one "name value"
    /// description per member mended.
    virtual std::vector<std::string> MendRanges() { return {}; }

  private:
    /// Reads `text` over the fields; false when it is not a JSON object.
    bool ReadSaved(const std::string& text);

    bool unreadable_ = false;
    std::vector<std::int64_t> savedProgress_;  // ProgressForm at the last save (or attempt)
    std::vector<std::int64_t> progressNow_;    // this frame's ProgressForm, kept for its room
};

/// Implements a saved record's key and JSON form from its Fields visitor.
template <class Derived>
class SavedRecord : public SavePrefs {
  protected:
    std::string_view RecordKey() const override { return sg::TypeName<Derived>(); }
    sg::Json WriteFields() override { return sg::ToJson(static_cast<Derived&>(*this)); }
    std::vector<std::string> ReadFields(const nlohmann::json& json) override {
        sg::SortedJsonReader reader(json);
        static_cast<Derived&>(*this).Fields(reader);
        return reader.BadMembers();
    }
};

/// Base of read-only tables; the game has none.
class Table : public IData {
  public:
    void Load() override = 0;
};

/// One instance per record class, created and loaded on first request.
template <class T>
class DataProvider {
  public:
    template <class U>
    U& Load() {
        static_assert(std::is_base_of_v<T, U>);
        const std::type_index key = typeid(U);
        auto it = dataMap.find(key);
        if (it == dataMap.end()) {
            order_.push_back(key);
            it = dataMap.emplace(key, CreateInstance<U>()).first;
        }
        return static_cast<U&>(*it->second);
    }
    template <class U>
    U* Find() const {
        auto it = dataMap.find(typeid(U));
        return it == dataMap.end() ? nullptr : static_cast<U*>(it->second.get());
    }

  protected:
    template <class U>
    static std::unique_ptr<T> CreateInstance() {
        auto record = std::make_unique<U>();
        record->Load();
        return record;
    }
    /// Records in the order they were created.
    template <class F>
    void ForEach(F&& visit) {
        for (auto& key : order_)
            visit(*dataMap.at(key));
    }

    std::map<std::type_index, std::unique_ptr<T>> dataMap;

  private:
    std::vector<std::type_index> order_;
};

class GameData : public DataProvider<DataSave> {
  public:
    /// Saves every record created so far, in creation order.
    void SaveAll();
    /// Saves each record whose progress changed since its last save.
    void SaveChanged();
    /// Saves the record of class U if it has been created.
    template <class U>
    void Save() {
        if (U* record = Find<U>()) record->Save();
    }
};

class GameConfig : public DataProvider<Table> {};

}  // namespace slidegate
