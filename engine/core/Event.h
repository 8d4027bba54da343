// Event.h: a multicast event: listeners run in the order they were added, inside Invoke.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sg {

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for Remove.
    int Add(Listener listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    bool HasListeners() const { return !listeners_.empty(); }
    void Clear() { listeners_.clear(); }

    /// A listener may add or remove listeners; those changes apply from the next Invoke.
    void Invoke(Args... args) const {
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners)
            listener(args...);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace sg
