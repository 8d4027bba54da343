// GameUpdate.cpp: tasks run once per frame in registration order; the clock counts seconds.
#include "game/frame/GameUpdate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace slidegate {

// Keeps a list of callbacks that Update runs each frame, and a count of seconds that Start sets
// going. On a virtual clock, Update derives the count from unscaled time; otherwise a background
// thread raises it through the atomic. The destructor goes through StopClock because destroying a
// std::thread that is still joinable ends the program.
GameUpdate::~GameUpdate() {
    StopClock();
}

void GameUpdate::AddTask(const Task& task) {
    if (std::find(tasks.begin(), tasks.end(), task) != tasks.end()) return;
    tasks.push_back(task);
}

void GameUpdate::RemoveTask(const Task& task) {
    auto it = std::find(tasks.begin(), tasks.end(), task);
    if (it != tasks.end()) tasks.erase(it);
}

void GameUpdate::RemoveAllTask() {
    tasks.clear();
}

void GameUpdate::Start() {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    if (sg::Clock::IsVirtual()) {
        followsVirtualClock_ = true;
        startRealTime_ = sg::Time::unscaledTime();
    } else {
        clockThread_ = std::thread([this] {
            std::unique_lock lock(clockMutex_);
            // Stopping at the largest int32 keeps the increment from overflowing.
            while (!clockStop_ && elapsed.load(std::memory_order_relaxed) != kMax) {
                elapsed.store(elapsed.load(std::memory_order_relaxed) + 1,
                              std::memory_order_relaxed);
                // The wait releases the mutex, so StopClock can set the flag. The predicate
                // ignores spurious wakes and ends the wait early on a stop.
                clockWake_.wait_for(lock, std::chrono::milliseconds(1000),
                                    [this] { return clockStop_; });
            }
        });
    }
    timeUnix = static_cast<std::int32_t>(sg::Clock::UnixSeconds());
}

void GameUpdate::Update() {
    if (followsVirtualClock_) {
        const double seconds = std::floor(sg::Time::unscaledTime() - startRealTime_);
        elapsed.store(static_cast<std::int32_t>(seconds), std::memory_order_relaxed);
    }
    // A task may add or remove tasks; those changes apply from the next frame.
    const auto running = tasks;
    for (const auto& task : running)
        task();
}

void GameUpdate::StopClock() {
    // Nothing to join when Start never ran or chose the virtual clock.
    if (!clockThread_.joinable()) return;
    {
        // Setting the flag under the mutex means the thread cannot miss the wake between testing
        // the flag and going to sleep.
        std::lock_guard lock(clockMutex_);
        clockStop_ = true;
    }
    clockWake_.notify_all();
    clockThread_.join();
}

}  // namespace slidegate
