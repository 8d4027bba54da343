// EventListener.h: a callback without arguments for the event bus, removable again.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"

namespace slidegate {

class EventListener {
  public:
    /// Calls `method` on `target`. Two listeners are equal when they call the same method on
    /// the same object. A target that is a node or component is skipped once destroyed.
    template <class C>
    static EventListener Of(C* target, void (C::*method)()) {
        EventListener listener;
        listener.target_ = target;
        listener.type_ = typeid(C);
        static_assert(sizeof(method) <= sizeof(listener.method_));
        std::memcpy(listener.method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<sg::Object, C>) {
            listener.call_ = [ref = sg::Ref<C>(target), method] {
                if (C* live = ref.get()) (live->*method)();
            };
        } else {
            listener.call_ = [target, method] { (target->*method)(); };
        }
        return listener;
    }

    void operator()() const { call_(); }
    bool operator==(const EventListener& other) const {
        return target_ == other.target_ && type_ == other.type_ && method_ == other.method_;
    }

  private:
    EventListener() = default;

    const void* target_ = nullptr;
    std::type_index type_ = typeid(void);
    std::array<unsigned char, 16> method_{};
    std::function<void()> call_;
};

}  // namespace slidegate
