// SqliteStore.h: the key-value store in one SQLite file, each write committed at once.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sg {

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SqliteStore final : public KeyValueStore {
  public:
    /// Opens (or creates) the store file; throws StoreError when it cannot.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<StoredValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const StoredValue& value) override;
    bool Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    void Flush() override;

  private:
    void Open(const std::filesystem::path& file);
    void Exec(const char* sql);
    [[noreturn]] void Fail(const std::string& what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
};

}  // namespace sg
