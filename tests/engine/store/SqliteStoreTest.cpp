// The SQLite key-value store: typed values, reopening, writes (alone and together) surviving a
// killed process, the log merged off the write path and started again, and what happens when
// another program holds its lock or its file is damaged or empty.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

using namespace sg;

namespace {

struct SqliteStoreTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        char pattern[] = "/tmp/slidegate-store-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path File() const { return dir / "prefs.sqlite3"; }
    std::filesystem::path Log() const { return File().string() + "-wal"; }
    /// The log's salt, which changes each time the log starts again from its beginning (which
    /// it does only once all of it has been merged into the file).
    std::string Salt() const {
        std::ifstream in(Log(), std::ios::binary);
        std::string header(24, '\0');
        in.read(header.data(), 24);
        return header.substr(16);
    }
    void Seed() {
        SqliteStore store(File());
        store.SetString("UserData", R"({"mapLevel":7,"coin":123})");
    }
    /// The damaged files kept aside in the folder.
    std::vector<std::filesystem::path> Aside() const {
        std::vector<std::filesystem::path> found;
        for (auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-"))
                found.push_back(entry.path());
        return found;
    }
};

/// Another program's connection holding the whole file locked until released (a backup tool
/// in exclusive locking mode shuts out every other connection).
class LockHolder {
  public:
    explicit LockHolder(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_,
                     "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs",
                     nullptr, nullptr, nullptr);
    }
    ~LockHolder() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace

TEST_F(SqliteStoreTest, KeepsTypedValuesAcrossReopening) {
    {
        SqliteStore store(File());
        store.SetString("UserData", "{\"coin\":3}");
        store.SetInt("lv", 7);
        store.SetFloat("coin", 2.5f);
        store.SetInt("lv", 8);  // replaces
    }
    SqliteStore store(File());
    EXPECT_EQ(store.GetString("UserData"), "{\"coin\":3}");
    EXPECT_EQ(store.GetInt("lv"), 8);
    EXPECT_FLOAT_EQ(store.GetFloat("coin"), 2.5f);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"UserData", "coin", "lv"}));
}

TEST_F(SqliteStoreTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
    SqliteStore store(File());
    store.SetString("name", "x");
    EXPECT_EQ(store.GetInt("name", 5), 5);
    EXPECT_FLOAT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_TRUE(store.Delete("name"));
    EXPECT_FALSE(store.Delete("name"));
    EXPECT_FALSE(store.HasKey("name"));
}

TEST_F(SqliteStoreTest, RefusesAFileItCannotOpen) {
    EXPECT_THROW(SqliteStore(dir / "no" / "such" / "folder" / "prefs.sqlite3"), StoreError);
}

// A child process writes (or, as the control, skips the write), tells the parent through a
// pipe that Set has returned, and is killed with SIGKILL before it can exit or flush anything.
class KilledWriterTest : public SqliteStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledWriterTest, AWriteThatReturnedSurvivesSigkill) {
    const bool writes = GetParam();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        SqliteStore store(File());
        if (writes) {
            store.SetString("UserData", "{\"mapLevel\":4}");
            const std::vector<KeyAndValue> pair = {
                {"Record", std::string("{\"coin\":9}")},
                {"Record.lastGood", std::string("{\"coin\":9}")}};
            store.SetAll(pair);
        }
        const char ready = 'w';
        if (write(pipeFds[1], &ready, 1) != 1) _exit(3);
        for (;;)
            pause();
    }
    close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(read(pipeFds[0], &ready, 1), 1);
    close(pipeFds[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqliteStore reopened(File());
    // The control run proves the check would catch a lost write.
    EXPECT_EQ(reopened.HasKey("UserData"), writes);
    EXPECT_EQ(reopened.HasKey("Record") && reopened.HasKey("Record.lastGood"), writes);
    if (writes) {
        EXPECT_EQ(reopened.GetString("UserData"), "{\"mapLevel\":4}");
        EXPECT_EQ(reopened.GetString("Record.lastGood"), "{\"coin\":9}");
    }
}

INSTANTIATE_TEST_SUITE_P(WriteOrSkip, KilledWriterTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Written" : "Skipped"; });

TEST_F(SqliteStoreTest, OpeningWaitsForAnotherProgramsLockThenReadsTheValue) {
    Seed();
    LockHolder lock(File());
    std::thread release([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        lock.Release();
    });
    std::optional<StoredValue> value;
    EXPECT_NO_THROW(value = SqliteStore(File()).Get("UserData"));
    release.join();
    ASSERT_TRUE(value);
    EXPECT_EQ(std::get<std::string>(*value), R"({"mapLevel":7,"coin":123})");
}

TEST_F(SqliteStoreTest, ALockHeldPastTheWaitIsAnErrorNeverAFreshStore) {
    Seed();
    {
        LockHolder lock(File());
        try {
            SqliteStore store(File(), 100);
            ADD_FAILURE() << "a locked store opened as if it were free";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("another program is using it"), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos);
        }
    }
    // Not taken for a damaged file either: nothing was moved or replaced.
    EXPECT_TRUE(Aside().empty());
    EXPECT_EQ(SqliteStore(File()).GetString("UserData"), R"({"mapLevel":7,"coin":123})");
}

TEST_F(SqliteStoreTest, ValuesWrittenTogetherAreAllWrittenOrNoneIs) {
    SqliteStore store(File(), 50);
    const std::vector<KeyAndValue> first = {{"a", std::string("1")}, {"b", 2}};
    store.SetAll(first);
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_EQ(store.GetInt("b"), 2);

    // Another program's rule refuses the second value, after the first has been written.
    const auto exec = [this](const char* sql) {
        sqlite3* other = nullptr;
        sqlite3_open(File().c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(other);
    };
    exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'c' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::vector<KeyAndValue> second = {{"a", std::string("changed")}, {"c", 3.f}};
    EXPECT_THROW(store.SetAll(second), StoreError);
    exec("DROP TRIGGER refuse");
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_FALSE(store.HasKey("c"));
    store.SetAll(second);  // the failed write left no transaction open
    EXPECT_EQ(store.GetString("a"), "changed");
}

TEST_F(SqliteStoreTest, ALongLogIsMergedIntoTheFileAndThenReused) {
    SqliteStore store(File());
    const std::string big(64 * 1024, 'x');  // 16 pages and more a write
    const auto write = [&](const std::string& prefix) {
        for (int i = 0; i < 70; ++i)  // far past the 64 pages at which the log is merged
            store.SetString(prefix + std::to_string(i), big);
    };
    write("first");
    const auto logSize = std::filesystem::file_size(Log());
    const std::string firstSalt = Salt();
    // Each write that leaves the log past its 64 pages asks for the merge again, and the write
    // after the merge starts the log again (each tick's text differs from the last, as SQLite
    // writes no page whose bytes are unchanged). Writes spaced ever further apart leave a merge
    // slowed by a busy disk time to catch up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto pause = std::chrono::milliseconds(20);
    for (int tick = 0; Salt() == firstSalt && std::chrono::steady_clock::now() < deadline; ++tick) {
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(1000));
        store.SetString("tick", std::to_string(tick) + big);
    }
    EXPECT_NE(Salt(), firstSalt) << "the log was never merged and started again";
    // The next writes go into the log from its beginning rather than lengthening it: it ends
    // far shorter than what they wrote.
    write("second");
    EXPECT_LT(std::filesystem::file_size(Log()), logSize + 70 * big.size() / 2);
    EXPECT_EQ(store.GetString("first0"), big);
    EXPECT_EQ(store.GetString("second69"), big);
}

// Saves made one straight after another never leave the merge a quiet moment to catch up in;
// the log must start again all the same, and then be written over in place, or it grows with
// every save (and each save's flush then writes the file's new length too).
TEST_F(SqliteStoreTest, WritesBackToBackStillStartTheLogAgainAndKeepItsLength) {
    SqliteStore store(File());
    const auto save = [&store](int n) {
        const std::string record = "{\"coin\":" + std::to_string(n) + "}";
        const std::vector<KeyAndValue> pair = {{"Record", record}, {"Record.lastGood", record}};
        store.SetAll(pair);
    };
    save(0);
    const std::string firstSalt = Salt();
    int n = 1;
    for (; n < 3000 && Salt() == firstSalt; ++n)  // the old log ran to 1,000 pages unmerged
        save(n);
    ASSERT_NE(Salt(), firstSalt) << "the log was never started again in " << n << " saves";
    const auto logSize = std::filesystem::file_size(Log());
    for (int i = 0; i < 60; ++i)  // fewer pages than the log held when it started again
        save(n + i);
    EXPECT_EQ(std::filesystem::file_size(Log()), logSize);
    EXPECT_EQ(SqliteStore(File()).GetString("Record.lastGood"),
              "{\"coin\":" + std::to_string(n + 59) + "}");
}

TEST_F(SqliteStoreTest, ADamagedOrEmptyFileIsKeptAsideWithAWarningAndAFreshStoreMade) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"an empty file", ""},
        {"not a database", std::string(4096, 'x')},
        {"a database header over garbage",
         std::string("SQLite format 3\0", 16) + std::string(8192, '\x7f')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(File(), std::ios::binary) << c.bytes;
        LogCapture log;
        SqliteStore store(File());
        ASSERT_EQ(Aside().size(), 1u);
        EXPECT_EQ(store.keptAside(), Aside()[0]);
        EXPECT_EQ(std::filesystem::file_size(Aside()[0]), c.bytes.size());  // kept as it was
        EXPECT_EQ(log.Count("was damaged; it is kept as " + Aside()[0].string(), LogLevel::Warning),
                  1);
        EXPECT_FALSE(store.HasKey("UserData"));
        store.SetInt("lv", 2);
        EXPECT_EQ(SqliteStore(File()).GetInt("lv"), 2);
    }
}

TEST_F(SqliteStoreTest, ASoundFileIsNotKeptAside) {
    Seed();
    SqliteStore store(File());
    EXPECT_TRUE(store.keptAside().empty());
    EXPECT_TRUE(Aside().empty());
}
