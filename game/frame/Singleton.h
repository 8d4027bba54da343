// Singleton.h: base of the scene managers: find or create the one component of class T.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"

namespace slidegate {

template <class T>
class Singleton : public sg::Component {
  public:
    /// The one T: the one known, else the first found in the loaded scenes, else a new one
    /// on a new node named after the class (not kept across scene loads).
    static T* Instance() {
        if (!Current) Current = sg::Engine::Current().FindObjectOfType<T>();
        if (!Current) {
            sg::Node* node =
                sg::Engine::Current().activeScene().CreateRoot(std::string(sg::TypeName<T>()));
            T* created = node->AddComponent<T>();
            if (!Current) Current = created;
        }
        return Current.get();
    }
    static bool HasInstance() { return Current != nullptr; }

    /// Forgets this instance if it is the current one.
    void ClearInstance() {
        if (Current.get() == static_cast<T*>(this)) Current = nullptr;
    }

    /// The first instance wins; a later copy destroys its own node.
    void Awake() override {
        if (!Current)
            Current = static_cast<T*>(this);
        else if (Current.get() != static_cast<T*>(this))
            sg::Destroy(node());
    }
    void OnDestroy() override { ClearInstance(); }
    void OnApplicationQuit() override { ClearInstance(); }

  protected:
    static inline sg::Ref<T> Current;
};

}  // namespace slidegate
