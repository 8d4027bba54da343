// Object.h: base of nodes and components, and the weak handle that reads empty once one is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/ObjectPool.h"

namespace sg {

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

#if SG_OBJECTS_FROM_POOL
    // A scene load makes and drops hundreds of nodes and components: they (and their tokens)
    // come from the object pool. The virtual destructor hands back the size of the object's
    // own class.
    static void* operator new(std::size_t size) {
        return ObjectPool::Allocate(size);
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        ObjectPool::Release(block, size);
    }
#endif

  protected:
    Object() = default;

  private:
    template <class T>
    friend class Ref;
    // Weak handles watch this token; it dies with the object.
    std::shared_ptr<char> token_ = std::allocate_shared<char>(ObjectPool::Allocator<char>(), 0);
};

/// A weak handle to a node or component. It reads as empty (compares equal to nullptr)
/// once the object has been destroyed, so a stale handle is detected, never dereferenced.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            token_ = static_cast<const Object*>(object)->token_;
            ptr_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::weak_ptr<char> token_;
    T* ptr_ = nullptr;
};

}  // namespace sg
