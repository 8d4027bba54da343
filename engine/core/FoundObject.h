// FoundObject.h: the one active component of a class, searched for in the loaded scenes once
// and kept while it stays active, for code that asks for it every frame.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace sg {

/// For a class with at most one active object at a time (a scene's manager): Get answers
/// what Engine::FindObjectOfType would, without walking the scenes while the one found last
/// is still active and its tree is not on its way out.
template <class T>
class FoundObject {
  public:
    T* Get(Engine& engine) {
        if (T* known = found_.get(); known && StillThere(*known->node())) return known;
        T* found = engine.FindObjectOfType<T>();
        found_ = found;
        return found;
    }

  private:
    static bool StillThere(const Node& node) {
        if (!node.activeInHierarchy()) return false;
        const Node* root = &node;
        while (root->parent())
            root = root->parent();
        return !root->IsDestroyPending();
    }

    Ref<T> found_;
};

}  // namespace sg
