// SqliteStore.cpp: prepared statements over one table; every Set is its own transaction,
// synced, so a write that returned survives the process being killed (and power loss).
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

namespace sg {
namespace {

enum ValueType { kText = 0, kInt = 1, kFloat = 2 };

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    try {
        Open(file);
    } catch (...) {
        for (sqlite3_stmt* stmt : {get_, set_, delete_, keys_})
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
        throw;
    }
}

void SqliteStore::Open(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        Fail("cannot open " + file.string());
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=DELETE");
    Exec("PRAGMA synchronous=FULL");
    Exec(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
        "type INTEGER NOT NULL, value) WITHOUT ROWID");
    auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
        if (sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) != SQLITE_OK) Fail(sql);
    };
    prepare("SELECT type, value FROM prefs WHERE key = ?1", &get_);
    prepare(
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
        &set_);
    prepare("DELETE FROM prefs WHERE key = ?1", &delete_);
    prepare("SELECT key FROM prefs ORDER BY key", &keys_);
}

SqliteStore::~SqliteStore() {
    for (sqlite3_stmt* stmt : {get_, set_, delete_, keys_})
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void SqliteStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string what = error ? error : sql;
        sqlite3_free(error);
        Fail(what);
    }
}

void SqliteStore::Fail(const std::string& what) const {
    std::string message = "key-value store: " + what;
    if (db_) message += std::string(" (") + sqlite3_errmsg(db_) + ")";
    throw StoreError(message);
}

std::optional<StoredValue> SqliteStore::Get(std::string_view key) const {
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(get_) != SQLITE_ROW) return std::nullopt;
    std::optional<StoredValue> value;
    switch (sqlite3_column_int(get_, 0)) {
        case kInt:
            value = static_cast<std::int32_t>(sqlite3_column_int64(get_, 1));
            break;
        case kFloat:
            value = static_cast<float>(sqlite3_column_double(get_, 1));
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 1));
            value =
                std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(get_, 1)));
        }
    }
    sqlite3_reset(get_);
    return value;
}

void SqliteStore::Set(std::string_view key, const StoredValue& value) {
    sqlite3_reset(set_);
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(set_, 2, kText);
        sqlite3_bind_text(set_, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else if (auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(set_, 2, kInt);
        sqlite3_bind_int64(set_, 3, *number);
    } else {
        sqlite3_bind_int(set_, 2, kFloat);
        sqlite3_bind_double(set_, 3, static_cast<double>(std::get<float>(value)));
    }
    const int rc = sqlite3_step(set_);
    sqlite3_reset(set_);
    if (rc != SQLITE_DONE) Fail("cannot write " + std::string(key));
}

bool SqliteStore::Delete(std::string_view key) {
    sqlite3_reset(delete_);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    if (rc != SQLITE_DONE) Fail("cannot delete " + std::string(key));
    return sqlite3_changes(db_) > 0;
}

std::vector<std::string> SqliteStore::Keys() const {
    std::vector<std::string> keys;
    sqlite3_reset(keys_);
    while (sqlite3_step(keys_) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0)));
    sqlite3_reset(keys_);
    return keys;
}

void SqliteStore::Flush() {
    // Nothing waits: each write was committed and synced when it was made.
}

}  // namespace sg
