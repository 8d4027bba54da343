// WalCheckpointer.cpp: checkpoints through a connection of the thread's own, flushing the log
// first and the file after, so a merge cut short by a crash or a kill loses nothing. A passive one
// copies what it can without waiting for a lock or holding up a writer; then a restarting one
// (with the store's writes held off) copies what was written meanwhile and starts the log again, so
// the log is written over in place rather than lengthened: a flush of a file that does not grow
// writes no file-system bookkeeping and costs about half as much.
#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

namespace sg {

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        wanted_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return wanted_ || stopping_; });
            if (stopping_) break;
            wanted_ = false;
        }
        if (!db) {
            if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) !=
                    SQLITE_OK) {
                sqlite3_close(db);
                db = nullptr;
                continue;
            }
        }
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
            SQLITE_OK) {
            // No busy handler: another program's write or read makes this step give up at once
            // (to be tried at the next request) rather than keep the store's writes waiting.
            // With nothing written since the passive step it copies and flushes nothing.
            std::lock_guard writing(writing_);
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        }
    }
    sqlite3_close(db);
}

}  // namespace sg
