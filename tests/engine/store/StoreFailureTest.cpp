// The SQLite store when things go wrong: another program holding its lock, a damaged or empty
// file.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

using namespace sg;

namespace {

// Opens SqliteStore on locked, damaged, empty and sound files and checks whether it waits, throws
// StoreError, or moves the file aside and starts afresh. Each test has its own temporary folder
// holding one database path. Seed puts a known value there, LockHolder plays the other program
// through a plain SQLite connection, and Aside shows whether a file was moved away.
struct StoreFailureTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/slidegate-store-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path File() const { return dir / "prefs.sqlite3"; }
    void Seed() {
        // The store lives only inside this call, so it is gone before a test takes the lock or
        // opens the file again.
        SqliteStore store(File());
        store.SetString("UserData", R"({"mapLevel":7,"coin":123})");
    }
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
        // The SELECT needs the prefs table, so the file must have been seeded first.
        sqlite3_exec(db_,
                     "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs",
                     nullptr, nullptr, nullptr);
    }
    ~LockHolder() { Release(); }
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        // In exclusive locking mode a COMMIT does not give up the file lock; closing the
        // connection does. Clearing the pointer afterwards lets the destructor call Release again
        // harmlessly.
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace

TEST_F(StoreFailureTest, OpeningWaitsForAnotherProgramsLockThenReadsTheValue) {
    Seed();
    LockHolder lock(File());
    std::thread release([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        lock.Release();
    });
    std::optional<StoredValue> value;
    // A throw is caught here so that the test still reaches the join; destroying a joinable thread
    // would end the process.
    EXPECT_NO_THROW(value = SqliteStore(File()).Get("UserData"));
    release.join();
    ASSERT_TRUE(value);
    EXPECT_EQ(std::get<std::string>(*value), R"({"mapLevel":7,"coin":123})");
}

TEST_F(StoreFailureTest, ALockHeldPastTheWaitIsAnErrorNeverAFreshStore) {
    Seed();
    {
        // The inner block keeps the lock for the whole attempt and drops it before the file is
        // opened again below.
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

TEST_F(StoreFailureTest, ADamagedOrEmptyFileIsKeptAsideWithAWarningAndAFreshStoreMade) {
    // The explicit length of 16 keeps the header's closing zero byte, which a plain C string would
    // lose. The files are 0, 4096 and 8208 bytes long.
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
        // Emptying the folder each time keeps the previous case's kept file out of the count of
        // one.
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
        // A second store reads the value while the first is still open, so it comes from the new
        // file and not from the first store's memory.
        EXPECT_EQ(SqliteStore(File()).GetInt("lv"), 2);
    }
}

TEST_F(StoreFailureTest, ASoundFileIsNotKeptAside) {
    Seed();
    SqliteStore store(File());
    EXPECT_TRUE(store.keptAside().empty());
    EXPECT_TRUE(Aside().empty());
}
