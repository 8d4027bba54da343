// Progress on a machine that misbehaves: a kill right after a win, another program holding the
// store's lock at start-up, and a data folder on a full or read-only disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "RunSlidegate.h"

using slidegate::apptest::Slidegate;

namespace {

// Runs the game as a child process on a data folder below a temporary one, upsets it from outside,
// then reads the result through Record(), which starts another process, so only what reached the
// store counts. Script() writes to one fixed name, so a second call replaces the first script.
// KillAfter() follows the trace to time its kill.
struct DurableProgressTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        char pattern[] = "/tmp/slidegate-durable-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        // A mount left over from the disk test must go first, since a mount point cannot be
        // removed; in the other tests this call fails and nothing depends on it.
        umount((dir / "disk").c_str());
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path Script(const std::string& text) const {
        const auto file = dir / "script.sim";
        std::ofstream(file) << text;
        return file;
    }
    nlohmann::json Record(const std::filesystem::path& data) const {
        const auto run = Slidegate("record --data-dir " + data.string(), false);
        EXPECT_EQ(run.status, 0);
        return nlohmann::json::parse(run.out, nullptr, false);
    }
};

/// The frame number of a trace line, or -1.
long FrameOf(const std::string& line) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    return event.is_object() ? event.value("f", -1L) : -1;
}

/// Runs `slidegate sim --trace` and kills it with SIGKILL at the first trace line of a frame
/// after the one whose line contains `mark`; returns whether that moment came.
bool KillAfter(const std::string& args, const std::string& mark) {
    int out[2];
    if (pipe(out) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string command = std::string(SLIDEGATE_BINARY) + " sim --trace " + args;
        // The inner exec replaces the shell with the game, so child is the game's own process id
        // and SIGKILL hits the game, not a shell in front of it.
        execl("/bin/sh", "sh", "-c", ("exec " + command + " 2>/dev/null").c_str(), nullptr);
        _exit(127);
    }
    // While the parent held a write end open, read() would never report the end of the output.
    close(out[1]);
    std::string pending;
    char buffer[4096];
    long markFrame = -1;
    bool killed = false;
    while (!killed) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; !killed && (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (markFrame < 0 && line.find(mark) != std::string::npos) markFrame = FrameOf(line);
            // With the mark in frame 120, other lines of frame 120 are passed over and the first
            // of frame 121 kills, so the game has moved on from the marked frame.
            if (markFrame >= 0 && FrameOf(line) > markFrame) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
    }
    // Also ends the child when the loop stopped without a kill. It has not been waited for yet, so
    // its id cannot belong to another process.
    kill(child, SIGKILL);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return killed;
}

}  // namespace

TEST_F(DurableProgressTest, ASigkillRightAfterAWinKeepsTheWin) {
    const auto data = dir / "data";
    // The long wait keeps the game running after the win, so the kill comes before a normal exit
    // that could save the record.
    const auto script = Script("swipe right\nsettle\nwait 600\n");
    ASSERT_TRUE(KillAfter(
        "--data-dir " + data.string() + " --set tutorial=false --script " + script.string(),
        R"("to":"End")"));
    const nlohmann::json record = Record(data);
    EXPECT_EQ(record["mapLevel"], 1);
    EXPECT_EQ(record["currentMap"], 1);
}

TEST_F(DurableProgressTest, AStoreLockedByAnotherProgramAtStartUpLosesNothing) {
    const auto data = dir / "data";
    ASSERT_EQ(Slidegate("sim --quiet --data-dir " + data.string() +
                        " --set mapLevel=7 --set coin=123 --set tutorial=false")
                  .status,
              0);
    // Another program (a second window, `slidegate prefs set`, a backup tool) holds the
    // store's lock for 2.5 s while the game starts and reads the record.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        // In exclusive locking mode COMMIT keeps the file lock; closing the connection gives it
        // up.
        sqlite3_close(other);
    });
    const auto run = Slidegate("sim --data-dir " + data.string(), false);
    // Joined before the ASSERT, which returns on failure: destroying a thread that is still
    // joinable ends the program.
    release.join();
    ASSERT_EQ(run.status, 0);
    const nlohmann::json snapshot = nlohmann::json::parse(run.out, nullptr, false);
    EXPECT_EQ(snapshot["record"]["mapLevel"], 7);
    EXPECT_EQ(snapshot["record"]["coin"], 123);
    // The snapshot shows what the game read; this shows that it did not write defaults over the
    // store afterwards.
    const nlohmann::json record = Record(data);
    EXPECT_EQ(record["mapLevel"], 7);
    EXPECT_EQ(record["coin"], 123);
}

// A small file system of its own; needs the right to mount one, so it is skipped without it.
TEST_F(DurableProgressTest, AFullOrReadOnlyDiskLetsTheGamePlayOnWithOneWarning) {
    const auto mountPoint = dir / "disk";
    std::filesystem::create_directories(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here";
    const auto data = mountPoint / "data";
    const auto script = Script("swipe right\nsettle\npause\nresume\n");
    for (std::string what : {"full", "read-only"}) {
        SCOPED_TRACE(what);
        ASSERT_EQ(Slidegate("sim --quiet --data-dir " + data.string() + " --set coin=5").status, 0);
        if (what == "full") {
            std::ofstream filler(mountPoint / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), block.size()))
                ;
        } else {
            ASSERT_EQ(mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                      0);
        }
        // Its destructor ends each pass, also after a failed check, by making the disk writable
        // for the next one. The remount comes before the removal, because a read-only disk refuses
        // to delete files.
        struct Writable {
            const std::filesystem::path& at;
            ~Writable() {
                mount(nullptr, at.c_str(), nullptr, MS_REMOUNT, nullptr);
                std::filesystem::remove(at / "filler");
            }
        } writable{mountPoint};
        const auto run = Slidegate("sim --data-dir " + data.string() +
                                   " --set tutorial=false --script " + script.string());
        EXPECT_EQ(run.status, 0) << run.out;
        size_t warnings = 0;
        for (size_t at = run.out.find("Cannot save"); at != std::string::npos;
             at = run.out.find("Cannot save", at + 1))
            ++warnings;
        EXPECT_EQ(warnings, 1u) << run.out;
        EXPECT_NE(run.out.find("Cannot save \"UserData\": the store " + data.string()),
                  std::string::npos)
            << run.out;
        // Read before the guard restores the disk, so loading too has to work while it is full or
        // read-only.
        EXPECT_EQ(Record(data).value("coin", -1), 5);  // what was saved before is still there
    }
}
