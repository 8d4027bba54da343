// GameUpdate.h: the frame-task runner and the seconds clock of the persistent launcher node.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

namespace slidegate {

class GameUpdate : public sg::Component {
  public:
    /// A registered callback. Two tasks are equal when they call the same method on the
    /// same object, which is how duplicates are refused.
    class Task {
      public:
        template <class C>
        static Task Of(C* target, void (C::*method)()) {
            Task task;
            task.target_ = target;
            task.type_ = typeid(C);
            static_assert(sizeof(method) <= sizeof(task.method_));
            std::memcpy(task.method_.data(), &method, sizeof(method));
            task.call_ = [target, method] { (target->*method)(); };
            return task;
        }
        bool operator==(const Task& other) const {
            return target_ == other.target_ && type_ == other.type_ && method_ == other.method_;
        }
        void operator()() const { call_(); }

      private:
        Task() = default;
        const void* target_ = nullptr;
        std::type_index type_ = typeid(void);
        std::array<unsigned char, 16> method_{};
        std::function<void()> call_;
    };

    ~GameUpdate() override;

    /// Whole seconds counted since the runner first ran. Written by the clock thread,
    /// read by the main thread: an atomic with relaxed order, as cheap as a plain int.
    std::atomic<std::int32_t> elapsed{0};
    /// Unix time of the moment the runner first ran.
    std::int32_t timeUnix = 0;

    /// The seconds clock: the Unix time of the first run plus the seconds counted since.
    std::int32_t Current() const { return elapsed.load(std::memory_order_relaxed) + timeUnix; }

    void AddTask(const Task& task);
    void RemoveTask(const Task& task);
    void RemoveAllTask();

    void Start() override;
    void Update() override;

  private:
    void StopClock();

    std::vector<Task> tasks;
    // Headless runs count the clock from the virtual clock instead of a thread.
    bool followsVirtualClock_ = false;
    double startRealTime_ = 0;
    std::thread clockThread_;
    std::mutex clockMutex_;
    std::condition_variable clockWake_;
    bool clockStop_ = false;
};

}  // namespace slidegate
