// SqliteStore.h: the key-value store in one SQLite file, each write committed at once.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sg {

class SqliteStore final : public KeyValueStore {
  public:
    /// How long a read or write waits for another program's lock before it fails.
    static constexpr int kDefaultBusyMilliseconds = 5000;

    /// How a write reaches the disk: flushed there before the write returns, or left to the
    /// system (for a store in a temporary folder that goes at the end of the run).
    enum class Durability { Flushed, Unflushed };

    /// Opens (or creates) the store file; throws StoreError when it cannot. A damaged file
    /// (one that is not a database, fails its check, or is empty) is renamed aside with a
    /// timestamp, reported with a warning naming both files, and a fresh store is made.
    explicit SqliteStore(const std::filesystem::path& file,
                         int busyMilliseconds = kDefaultBusyMilliseconds,
                         Durability durability = Durability::Flushed);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::optional<StoredValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const StoredValue& value) override;
    /// One transaction: one flush of the log for all of the values.
    void SetAll(std::span<const KeyAndValue> values) override;
    bool Delete(std::string_view key) override;
    std::vector<std::string> Keys() const override;
    void Flush() override;

    /// Where a damaged file was moved on opening; empty when the file was sound.
    const std::filesystem::path& keptAside() const { return keptAside_; }

  private:
    /// Opens the file; `readOnly` reads it as it stands on a disk that cannot be written.
    void Open(bool readOnly);
    void Close();
    /// SQLITE_OK for a sound file; a damage code (not a database, corrupt) or another error.
    int Check();
    void KeepAside();
    void Exec(const char* sql);
    /// Keeps the log's restart from starting while a write is made (nothing for a store whose
    /// log is merged by SQLite itself).
    std::unique_lock<std::mutex> HoldOffMerge();
    /// Writes one value inside the open transaction.
    void Write(std::string_view key, const StoredValue& value);
    /// Runs a statement that returns no rows; throws naming `what` when it fails.
    void Run(sqlite3_stmt* statement, const char* what);
    /// Throws StoreError naming the file, `what` and SQLite's reason; resets `statement`.
    [[noreturn]] void Fail(const std::string& what, sqlite3_stmt* statement = nullptr) const;

    /// Called by SQLite after each commit with the log's length in pages.
    static int OnCommit(void* store, sqlite3* db, const char* name, int pages);

    std::filesystem::path file_;
    std::filesystem::path keptAside_;
    /// Merges the log off the write path once it is long (durable stores only).
    std::unique_ptr<WalCheckpointer> checkpointer_;
    int busyMilliseconds_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace sg
