// MainThread.cpp: the hand-off queue and the one background thread of the SDK stand-ins.
#include "sdk/MainThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"

namespace sdk {
namespace {

struct Posted {
    int frames;  // hand-offs still to pass; runs when it reaches 1
    std::function<void()> action;
};

/// What a job hands back; a job that fails without a result has nothing to hand back.
std::function<void()> Outcome(const std::function<std::function<void()>()>& job) {
    try {
        return job();
    } catch (...) {
        return nullptr;
    }
}

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Posted> posted;
    std::deque<std::function<std::function<void()>()>> jobs;
    int unfinished = 0;  // jobs asked for whose result is not posted yet
    bool stopping = false;
    std::thread worker;

    ~State() { Stop(); }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (worker.joinable()) worker.join();
        std::lock_guard lock(mutex);
        stopping = false;
        jobs.clear();
        posted.clear();
        unfinished = 0;
    }

    void Work() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            std::function<void()> result = Outcome(job);
            lock.lock();
            if (stopping) return;  // nobody is waiting for it any more
            if (result) posted.push_back({1, std::move(result)});
            --unfinished;
            changed.notify_all();
        }
    }
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    std::lock_guard lock(S().mutex);
    S().posted.push_back({1, std::move(action)});
}

void MainThread::PostAfterFrames(int frames, std::function<void()> action) {
    std::lock_guard lock(S().mutex);
    S().posted.push_back({frames < 1 ? 1 : frames, std::move(action)});
}

void MainThread::RunInBackground(std::function<std::function<void()>()> work) {
    State& s = S();
    if (sg::Engine::HasCurrent() && sg::Clock::IsVirtual()) {
        // The frame would wait for it anyway: done here, it needs no thread to be started and
        // woken, and its result is handed off at the same frame.
        std::function<void()> result = Outcome(work);
        std::lock_guard lock(s.mutex);
        if (result) s.posted.push_back({1, std::move(result)});
        return;
    }
    std::lock_guard lock(s.mutex);
    if (!s.worker.joinable()) s.worker = std::thread([&s] { s.Work(); });
    s.jobs.push_back(std::move(work));
    ++s.unfinished;
    s.changed.notify_all();
}

void MainThread::Pump() {
    State& s = S();
    std::vector<std::function<void()>> due;
    {
        std::unique_lock lock(s.mutex);
        if (sg::Engine::HasCurrent() && sg::Clock::IsVirtual())
            s.changed.wait(lock, [&s] { return s.unfinished == 0; });
        // Those not due yet count down where they stand, so a frame with only waiting actions
        // builds no new list.
        auto kept = s.posted.begin();
        for (auto item = s.posted.begin(); item != s.posted.end(); ++item) {
            if (item->frames <= 1) {
                due.push_back(std::move(item->action));
                continue;
            }
            --item->frames;
            if (kept != item) *kept = std::move(*item);
            ++kept;
        }
        s.posted.erase(kept, s.posted.end());
    }
    for (auto& action : due)
        action();
}

void MainThread::EnsurePumped() {
    if (sg::Engine::HasCurrent()) sg::Engine::Current().GetSystem<MainThreadPump>();
}

void MainThread::Reset() {
    S().Stop();
}

}  // namespace sdk
