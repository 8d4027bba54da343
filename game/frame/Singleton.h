// Singleton.h: base of the scene managers: find or create the one component of class T.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"

namespace slidegate {

template <class T>
class Singleton : public sg::Component {
  public:
    /// The one T: the one known, else the first found in the loaded scenes, else a new one
    /// on a new node named after the class (not kept across scene loads).
    static T* Instance() {
        if (!Current) Current = FindInScenes();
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
    Singleton() { Made().push_back(this); }
    ~Singleton() override { std::erase(Made(), this); }

    static inline sg::Ref<T> Current;

  private:
    /// Every T in memory: in a scene, or kept apart in a template to copy from. Never freed:
    /// templates kept in other files' statics may still drop theirs at exit.
    static std::vector<Singleton*>& Made() {
        static auto* made = new std::vector<Singleton*>();
        return *made;
    }

    /// What Engine::FindObjectOfType<T> finds. A scene load asks for a manager before it wakes;
    /// when only one T is in the loaded scenes, it is looked at alone instead of walking them.
    static T* FindInScenes() {
        sg::Engine& engine = sg::Engine::Current();
        Singleton* only = nullptr;
        int inScenes = 0;
        for (Singleton* made : Made()) {
            const sg::Node* node = made->node();
            if (!node) continue;
            const sg::Scene* scene = node->scene();
            if (scene != &engine.activeScene() && scene != &engine.persistentScene()) continue;
            only = made;
            ++inScenes;
        }
        if (inScenes > 1) return engine.FindObjectOfType<T>();  // the scenes' order decides
        if (!only || only->IsDestroyPending() || !only->node()->activeInHierarchy()) return nullptr;
        const sg::Node* root = only->node();
        while (root->parent())
            root = root->parent();
        return root->IsDestroyPending() ? nullptr : static_cast<T*>(only);
    }
};

}  // namespace slidegate
