// SqliteStore.cpp: prepared statements over one table; every Set (and every SetAll) is one
// transaction in the write-ahead log, so a write that returned survives the process being killed.
// A failed read is an error, never an absent value, and a damaged file is kept aside. Texts are
// bound without a copy: each outlives the step that reads it, and every step binds all afresh.
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"

namespace sg {
namespace {

enum ValueType { kText = 0, kInt = 1, kFloat = 2 };

/// The log's length (in 4 KiB pages) past which it is merged back into the file and started
/// again. Short, so that a run's first writes lengthen the log for only a little while before
/// later ones write over it in place; each merge costs a few flushes off the write path.
constexpr int kCheckpointPages = 64;

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// "20260101-120000": the moment a damaged file was set aside, in UTC.
std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, int busyMilliseconds,
                         Durability durability)
    : file_(file), busyMilliseconds_(busyMilliseconds) {
    try {
        std::error_code ec;
        // SQLite takes an empty file for an empty database; for the store it means the
        // progress that was there has been lost, which must be seen, not silently reset.
        if (std::filesystem::is_regular_file(file_, ec) &&
            std::filesystem::file_size(file_, ec) == 0)
            KeepAside();
        Open(false);
        int health = Check();
        const int primary = health & 0xff;
        const std::filesystem::path log = file_.string() + "-wal";
        if ((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_IOERR) &&
            (!std::filesystem::exists(log, ec) || std::filesystem::file_size(log, ec) == 0)) {
            // On a read-only or full disk the write-ahead log's index cannot be made: with no
            // log waiting to be merged, the file as it stands is the whole store, so it is
            // read as it is; every write then fails and says so.
            Close();
            Open(true);
            health = Check();
        }
        if (IsDamage(health)) {
            Close();
            KeepAside();
            Open(false);
        } else if (health != SQLITE_OK) {
            Fail("cannot be read");
        }
        // The write-ahead log makes a save one append and one flush of that log: a write that
        // returned survives the process being killed and a power cut alike. A store that
        // cannot switch (on a read-only disk) keeps its journal. A store that is thrown away
        // at the end of the run is never flushed, not even while it is made (so the flushing
        // is chosen before the switch): nothing on the disk outlives the run.
        Exec(durability == Durability::Flushed ? "PRAGMA synchronous=FULL"
                                               : "PRAGMA synchronous=OFF");
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        // A durable store's log is merged on a thread of its own, never inside a write (this
        // hook replaces SQLite's merging in the write that makes the log long).
        if (durability == Durability::Flushed) {
            checkpointer_ = std::make_unique<WalCheckpointer>(file_);
            sqlite3_wal_hook(db_, OnCommit, this);
        }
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
        // IMMEDIATE: the write lock is taken (or waited for) at the start, not half way.
        prepare("BEGIN IMMEDIATE", &begin_);
        prepare("COMMIT", &commit_);
        prepare("ROLLBACK", &rollback_);
    } catch (...) {
        Close();
        throw;
    }
}

SqliteStore::~SqliteStore() {
    Close();
}

int SqliteStore::OnCommit(void* store, sqlite3*, const char*, int pages) {
    if (pages >= kCheckpointPages) static_cast<SqliteStore*>(store)->checkpointer_->Request();
    return SQLITE_OK;
}

void SqliteStore::Open(bool readOnly) {
    const std::string name = readOnly ? "file:" + file_.string() + "?immutable=1" : file_.string();
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                               : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) Fail("cannot open it");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyMilliseconds_);
}

void SqliteStore::Close() {
    checkpointer_.reset();  // before the connection whose log it merges closes
    for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &keys_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

int SqliteStore::Check() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        rc = text && std::string(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    return rc;
}

void SqliteStore::KeepAside() {
    const std::string stamp = Timestamp();
    std::filesystem::path aside = file_.string() + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = file_.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) Fail("is damaged and cannot be moved aside to " + aside.string() + ": " + ec.message());
    // A journal or log left by the damaged file must not be played back into the fresh one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::filesystem::path companion = file_.string() + suffix;
        if (std::filesystem::exists(companion, ec))
            std::filesystem::rename(companion, aside.string() + suffix, ec);
    }
    keptAside_ = aside;
    Log::Warning("The store " + file_.string() + " was damaged; it is kept as " + aside.string() +
                 " and a fresh store was started (saved progress comes back only from a "
                 "copy of it that is sound)");
}

void SqliteStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string what = error ? error : sql;
        sqlite3_free(error);
        Fail(what);
    }
}

void SqliteStore::Fail(const std::string& what, sqlite3_stmt* statement) const {
    std::string message = "the store " + file_.string() + " " + what;
    if (db_) {
        message += std::string(" (") + sqlite3_errmsg(db_) + ")";
        const int primary = sqlite3_extended_errcode(db_) & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            message +=
                ": another program is using it (a second Slidegate window, `slidegate "
                "prefs`, a backup tool); close it and try again";
    }
    if (statement) sqlite3_reset(statement);
    throw StoreError(message);
}

std::optional<StoredValue> SqliteStore::Get(std::string_view key) const {
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(get_);
        return std::nullopt;
    }
    if (rc != SQLITE_ROW) Fail("cannot read " + std::string(key), get_);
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
    const KeyAndValue one{key, value};
    SetAll({&one, 1});
}

std::unique_lock<std::mutex> SqliteStore::HoldOffMerge() {
    return checkpointer_ ? std::unique_lock(checkpointer_->Writing())
                         : std::unique_lock<std::mutex>();
}

void SqliteStore::SetAll(std::span<const KeyAndValue> values) {
    const auto merge = HoldOffMerge();
    Run(begin_, "cannot start a write");
    try {
        for (const auto& [key, value] : values)
            Write(key, value);
        Run(commit_, "cannot commit a write");
    } catch (const StoreError&) {
        // Nothing of a failed write stays; a rollback that fails leaves SQLite to end it.
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
        throw;
    }
}

void SqliteStore::Run(sqlite3_stmt* statement, const char* what) {
    sqlite3_reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) Fail(what, statement);
    sqlite3_reset(statement);
}

void SqliteStore::Write(std::string_view key, const StoredValue& value) {
    sqlite3_reset(set_);
    sqlite3_bind_text(set_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(set_, 2, kText);
        sqlite3_bind_text(set_, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(set_, 2, kInt);
        sqlite3_bind_int64(set_, 3, *number);
    } else {
        sqlite3_bind_int(set_, 2, kFloat);
        sqlite3_bind_double(set_, 3, static_cast<double>(std::get<float>(value)));
    }
    const int rc = sqlite3_step(set_);
    if (rc != SQLITE_DONE) Fail("cannot write " + std::string(key), set_);
    sqlite3_reset(set_);
}

bool SqliteStore::Delete(std::string_view key) {
    const auto merge = HoldOffMerge();
    sqlite3_reset(delete_);
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(delete_);
    if (rc != SQLITE_DONE) Fail("cannot delete " + std::string(key), delete_);
    sqlite3_reset(delete_);
    return sqlite3_changes(db_) > 0;
}

std::vector<std::string> SqliteStore::Keys() const {
    std::vector<std::string> keys;
    sqlite3_reset(keys_);
    int rc;
    while ((rc = sqlite3_step(keys_)) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0)));
    if (rc != SQLITE_DONE) Fail("cannot list its keys", keys_);
    sqlite3_reset(keys_);
    return keys;
}

void SqliteStore::Flush() {
    // Nothing waits: each write was committed and synced when it was made.
}

}  // namespace sg
