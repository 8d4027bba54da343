// Node.h: a scene node: name, tag, layer, active flag, transform hierarchy and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/TypeName.h"

namespace sg {

class Scene;

enum Phase : unsigned { kPhaseFixedUpdate = 1, kPhaseUpdate = 2, kPhaseLateUpdate = 4 };

/// Whether T has a Start of its own: one with neither Start nor per-frame hooks need not wait
/// for its start at all.
template <class T>
constexpr bool HasStart() {
    return !std::is_same_v<decltype(&T::Start), decltype(&Component::Start)>;
}

template <class T>
constexpr unsigned PhasesOf() {
    unsigned phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
        phases |= kPhaseFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
        phases |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
        phases |= kPhaseLateUpdate;
    return phases;
}

class Node final : public Object {
  public:
    /// A node outside any scene: build it, then attach it with AddChild or Scene::AddRoot;
    /// its components wake up then, with every field already set.
    static std::unique_ptr<Node> Create(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;

    int layer() const { return layer_; }
    void SetLayer(int layer);

    // Hierarchy.
    Node* parent() const { return parent_; }
    const OwnedList<Node>& children() const { return children_; }
    Node* CreateChild(std::string childName);
    /// Takes ownership of `child` as the last child.
    Node* AddChild(std::unique_ptr<Node> child);
    /// Gives a node just made, with no children, components or listeners yet and outside the
    /// running scenes, the tag, layer, active flag and transform of `original`: what its
    /// setters would do, without their walks over what it does not have (a copy of a known
    /// tree).
    void TakeStateOf(const Node& original);
    /// Makes room for this many children and components at once (a copy of a known tree).
    void Reserve(size_t childCount, size_t componentCount) {
        children_.reserve(childCount);
        components_.reserve(componentCount);
    }
    /// Moves this node under `newParent` (nullptr: a root of its scene). With
    /// `worldPositionStays` the world position is kept, otherwise the local one.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    /// Direct child by name, or nullptr.
    Node* Find(std::string_view childName) const;
    /// Descendant by a path of names "a/b/c", or nullptr.
    Node* FindPath(std::string_view path) const;
    /// First node of this subtree (itself included) with that name, or nullptr.
    Node* FindDeep(std::string_view nodeName);
    int SiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Scene* scene() const;
    /// "Root/Group/Name".
    std::string Path() const;

    // Active state.
    bool activeSelf() const { return activeSelf_; }
    /// This node and every ancestor are active (kept up to date as they change).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsLive() const { return live_; }
    /// Destroy was called; the node goes at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    // Transform: local values relative to the parent, world values composed through it.
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 position() const;
    void SetPosition(Vec3 world);
    /// World scale along x and y (mirrors count as negative).
    Vec2 lossyScale() const;
    /// World rotation about the view axis, degrees.
    float worldRotationZ() const;
    /// Maps a local point of this node to world space and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    /// Calls `listener` whenever this node's world transform changes (itself or an ancestor
    /// moved). Returns an id for RemoveTransformListener.
    int AddTransformListener(std::function<void()> listener);
    void RemoveTransformListener(int id);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), TypeName<T>(), PhasesOf<T>(), HasStart<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    /// `component` as a T, or nullptr. A final class is told by its exact type, many times
    /// cheaper than a cast through the class tree (the interface asks each frame). Its class
    /// name, given when it was added, tells most other classes apart sooner still: two types
    /// are otherwise compared by their names, letter by letter.
    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_final_v<T>)
            return component->ClassName() == TypeName<T>() && typeid(*component) == typeid(T)
                       ? static_cast<T*>(component)
                       : nullptr;
        else
            return dynamic_cast<T*>(component);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        Walk(
            [&](Node& n) {
                if (found) return false;
                if (!includeInactive && !n.activeInHierarchy()) return false;
                found = n.GetComponent<T>();
                return found == nullptr;
            },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Walk(
            [&](Node& n) {
                if (!includeInactive && !n.activeInHierarchy()) return false;
                for (T* t : n.GetComponents<T>())
                    out.push_back(t);
                return true;
            },
            includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Node* n = this; n; n = n->parent_)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const OwnedList<Component>& components() const { return components_; }

    /// Visits this node and its descendants, parent first; `visit` returns false to skip a
    /// node's children.
    void Walk(const std::function<bool(Node&)>& visit, bool includeInactive = true);

  private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend void Destroy(Node*);
    friend void Destroy(Component*);

    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component, std::string_view className, unsigned phases,
                bool hasStart);
    std::unique_ptr<Node> DetachFromParent();
    void MarkTransformDirty();
    void UpdateWorld() const;
    void SetSceneRecursive(Scene* scene);
    // Recomputes the active-in-hierarchy flag of this subtree after its own flag or its parent
    // changed.
    void RefreshActiveInHierarchy();

    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;
    bool destroyPending_ = false;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    OwnedList<Node> children_;
    OwnedList<Component> components_;

    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    Vec3 localEuler_;
    // World transform as a 2D affine map (a b; c d) + (tx, ty), and the world z.
    mutable bool worldDirty_ = true;
    mutable float a_ = 1, b_ = 0, c_ = 0, d_ = 1, tx_ = 0, ty_ = 0, tz_ = 0;
    int nextListenerId_ = 1;
    // Pooled like the node: every collider of a loaded board adds one.
    using TransformListener = std::pair<int, std::function<void()>>;
    std::vector<TransformListener, ObjectPool::Allocator<TransformListener>> transformListeners_;
};

}  // namespace sg
