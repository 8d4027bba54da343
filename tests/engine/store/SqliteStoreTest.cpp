// The SQLite key-value store: typed values, reopening, and writes surviving a killed process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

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
        if (writes) store.SetString("UserData", "{\"mapLevel\":4}");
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
    if (writes) {
        EXPECT_EQ(reopened.GetString("UserData"), "{\"mapLevel\":4}");
    }
}

INSTANTIATE_TEST_SUITE_P(WriteOrSkip, KilledWriterTest, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Written" : "Skipped"; });
