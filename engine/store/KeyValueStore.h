// KeyValueStore.h: the settings store: text, integer and decimal values by key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sg {

using StoredValue = std::variant<std::string, std::int32_t, float>;

/// A store of typed values. Reading a key as another type than it was written with gives
/// the default, as on the platform the game was made for.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<StoredValue> Get(std::string_view key) const = 0;
    /// Writes one value; once this returns the value survives the process being killed.
    virtual void Set(std::string_view key, const StoredValue& value) = 0;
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

/// The store the game uses, as game code reaches it. Writes are reported to the trace as
/// "save" events.
class Prefs {
  public:
    static void SetStore(KeyValueStore* store);
    static KeyValueStore* Store();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void Save();
};

}  // namespace sg
