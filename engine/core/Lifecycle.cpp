// Lifecycle.cpp: components woken, enabled and disabled as their nodes come and go, and the
// destroy queue run at the end of each frame.
#include "engine/core/Engine.h"

namespace sg {

void Engine::Awaken(Node* root) {
    MarkLive(*root);
    if (root->activeInHierarchy()) Activate(root);
}

void Engine::MarkLive(Node& node) {
    node.live_ = true;
    for (auto& c : node.components_)
        List(c.get());
    for (size_t i = 0; i < node.children_.size(); ++i)
        MarkLive(*node.children_[i]);
}

void Engine::AttachLive(Component* component) {
    List(component);
    if (component->node_->activeInHierarchy()) {
        WakeComponent(component);
        EnableComponent(component);
    }
}

void Engine::WakeComponent(Component* component) {
    if (component->awoken_ || component->destroyPending_) return;
    component->awoken_ = true;
    component->Awake();
}

void Engine::EnableComponent(Component* component) {
    if (!component->enabled_ || component->enableCalled_ || component->destroyPending_) return;
    if (!component->node_->activeInHierarchy()) return;
    component->enableCalled_ = true;
    component->OnEnable();
    if (component->started_) return;
    // One with no Start and no per-frame hooks has nothing to wait for: no one reads whether
    // it started, so it is not queued (a board's walls, pictures and labels are most).
    if (component->hasStart_ || component->phases_)
        pendingStart_.emplace_back(component);
    else
        component->started_ = true;
}

void Engine::DisableComponent(Component* component) {
    if (!component->enableCalled_) return;
    component->enableCalled_ = false;
    component->OnDisable();
}

void Engine::Activate(Node* node) {
    if (!node->activeInHierarchy() || node->destroyPending_) return;
    // Parent first: each component wakes and is enabled, then the children follow.
    for (size_t i = 0; i < node->components_.size(); ++i) {
        Component* c = node->components_[i].get();
        WakeComponent(c);
        if (!node->activeInHierarchy()) return;  // a hook switched the node off
        EnableComponent(c);
    }
    for (size_t i = 0; i < node->children_.size(); ++i) {
        Node* child = node->children_[i].get();
        if (child->activeSelf_) Activate(child);
    }
}

void Engine::Deactivate(Node* node) {
    for (size_t i = 0; i < node->components_.size(); ++i) {
        Component* c = node->components_[i].get();
        DisableComponent(c);
        StopRoutinesOf(c);
    }
    for (size_t i = 0; i < node->children_.size(); ++i) {
        Node* child = node->children_[i].get();
        if (child->activeSelf_) Deactivate(child);
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!node_ || !node_->live_ || !node_->activeInHierarchy()) return;
    Engine& engine = Engine::Current();
    if (enabled) {
        engine.WakeComponent(this);
        engine.EnableComponent(this);
    } else {
        engine.DisableComponent(this);
    }
}

void Component::SetAsleep(bool asleep) {
    if (asleep_ == asleep) return;
    asleep_ = asleep;
    if (!updateOrder_) return;  // not listed yet: listing reads the flag
    Engine& engine = Engine::Current();
    if (asleep)
        engine.listsNeedSweep_ = true;
    else if (unlisted_)
        engine.Relist(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->live_ && node_->activeInHierarchy() && !destroyPending_;
}

// ---- Destruction ----------------------------------------------------------------------

void Destroy(Node* node) {
    if (node) Engine::Current().QueueDestroy(node);
}

void Destroy(Component* component) {
    if (component) Engine::Current().QueueDestroy(component);
}

void Engine::QueueDestroy(Node* node) {
    if (node->destroyPending_) return;
    node->destroyPending_ = true;
    destroyNodes_.emplace_back(node);
}

void Engine::QueueDestroy(Component* component) {
    if (component->destroyPending_) return;
    destroyComponents_.emplace_back(component);
}

void Engine::DestroyComponentNow(Component* component) {
    listsNeedSweep_ = true;
    DisableComponent(component);
    StopRoutinesOf(component);
    component->destroyPending_ = true;
    if (component->awoken_) component->OnDestroy();
}

namespace {

// A subtree's nodes, parent first (the hooks run on them in the reverse order).
void ListSubtree(Node& node, std::vector<Node*>& order) {
    order.push_back(&node);
    for (const auto& child : node.children())
        ListSubtree(*child, order);
}

}  // namespace

void Engine::DestroyNow(Node* node) {
    listsNeedSweep_ = true;
    if (node->live_ && node->activeInHierarchy()) Deactivate(node);
    // Children first, so a parent's destroy hook still sees nothing half gone above it. The list
    // is kept for the next call, so tearing down a board does not grow a new one each time; a
    // destroy hook that destroys at once finds it taken and grows its own.
    thread_local std::vector<Node*> spare;
    std::vector<Node*> order = std::move(spare);
    order.clear();
    ListSubtree(*node, order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Node* n = *it;
        n->destroyPending_ = true;
        for (size_t i = 0; i < n->components_.size(); ++i) {
            Component* c = n->components_[i].get();
            StopRoutinesOf(c);
            if (c->awoken_ && !c->destroyPending_) {
                c->destroyPending_ = true;
                c->OnDestroy();
            }
            c->destroyPending_ = true;
        }
    }
    node->DetachFromParent();  // the returned owner deletes the subtree here
    spare = std::move(order);
}

void Engine::ProcessDestroyQueue() {
    // Destroy hooks may ask for more destruction; keep going until nothing is left.
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c || c->destroyPending_) continue;
            DestroyComponentNow(c);
            Node* owner = c->node_;
            std::erase_if(owner->components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& ref : nodes)
            if (Node* n = ref.get()) DestroyNow(n);
    }
}

}  // namespace sg
