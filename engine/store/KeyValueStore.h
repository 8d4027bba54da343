// KeyValueStore.h: the settings store: text, integer and decimal values by key.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sg {

using StoredValue = std::variant<std::string, std::int32_t, float>;
using KeyAndValue = std::pair<std::string_view, StoredValue>;

/// A store that cannot do what was asked: busy past its wait, an I/O error, a damaged file,
/// a full disk. The message names the store's file and the cause.
class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A store of typed values. Reading a key as another type than it was written with gives
/// the default, as on the platform the game was made for.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    /// The stored value, or nothing when the key holds none; throws StoreError when the
    /// store cannot be read, so a failure is never taken for an absent value.
    virtual std::optional<StoredValue> Get(std::string_view key) const = 0;
    /// Writes one value; once this returns the value survives the process being killed.
    /// Throws StoreError when it cannot be written.
    virtual void Set(std::string_view key, const StoredValue& value) = 0;
    /// Writes the values together: once this returns all of them survive the process being
    /// killed, and one that fails leaves none written (where the store can keep that promise).
    /// Throws StoreError when they cannot be written.
    virtual void SetAll(std::span<const KeyAndValue> values);
    virtual bool Delete(std::string_view key) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    /// Asks for everything written to reach the disk.
    virtual void Flush() = 0;

    bool HasKey(std::string_view key) const { return Get(key).has_value(); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
};

/// A store that lives in memory only (tests).
class MemoryStore final : public KeyValueStore {
  public:
    std::optional<StoredValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const StoredValue& value) override;
    bool Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    void Flush() override {}

  private:
    std::vector<std::pair<std::string, StoredValue>> values_;
};

/// Stands in for a store that could not be opened: every read and write fails with the
/// reason, so the game plays on without taking the missing store for an empty one.
class UnopenedStore final : public KeyValueStore {
  public:
    explicit UnopenedStore(std::string reason) : reason_(std::move(reason)) {}
    std::optional<StoredValue> Get(std::string_view) const override { throw StoreError(reason_); }
    void Set(std::string_view, const StoredValue&) override { throw StoreError(reason_); }
    bool Delete(std::string_view) override { throw StoreError(reason_); }
    std::vector<std::string> Keys() const override { throw StoreError(reason_); }
    void Flush() override {}

  private:
    std::string reason_;
};

/// The store the game uses, as game code reaches it. Writes are reported to the trace as
/// "save" events. A store that fails never ends the game: a read that fails gives the
/// fallback with a warning, and a write that fails returns false, warns once and is tried
/// again at the next write (the warning comes back after a write has worked again).
class Prefs {
  public:
    static void SetStore(KeyValueStore* store);
    static KeyValueStore* Store();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, std::int32_t value);
    static bool SetFloat(std::string_view key, float value);
    /// Writes texts under several keys together, as KeyValueStore::SetAll does.
    static bool SetStrings(
        std::initializer_list<std::pair<std::string_view, std::string_view>> values);
    static void DeleteKey(std::string_view key);
    static void Save();

    /// One line for the player while saving does not work (a failed write, a record that
    /// could not be read); empty while all is well. A front end shows it as a notice.
    static const std::string& Problem();
    static void ReportProblem(std::string text);
};

}  // namespace sg
