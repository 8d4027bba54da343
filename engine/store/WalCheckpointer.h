// WalCheckpointer.h: merges a store's write-ahead log back into its file on a thread of its own,
// so that no write waits for the merge's copying, and starts the log again once it is merged.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace sg {

class WalCheckpointer {
  public:
    explicit WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {}
    /// Lets a merge under way finish, then stops.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    /// Asks for a merge and returns at once; the thread starts on the first request. A merge
    /// that cannot run now (another program reading, a busy file) is tried at the next request.
    void Request();

    /// Held by the store around each of its writes. The merge's last step, which starts the log
    /// again from its beginning, holds it too: a write that comes then waits here (woken the
    /// moment the step ends) instead of in SQLite's sleeps, and the step never waits for a write.
    std::mutex& Writing() { return writing_; }

  private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    std::mutex writing_;
    std::thread thread_;
};

}  // namespace sg
