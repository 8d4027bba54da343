// Scene.cpp: ownership of root nodes.
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace sg {

// Owns the root nodes of one scene and hands them in and out. Roots added before the scene is live
// stay asleep until the engine wakes them after the build.
Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

Node* Scene::AddRoot(std::unique_ptr<Node> root) {
    Node* raw = root.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(this);
    roots_.push_back(std::move(root));
    raw->MarkTransformDirty();
    // Comes last, so components wake with the node already listed, its scene set and its transform
    // marked dirty.
    if (live_) Engine::Current().Awaken(raw);
    return raw;
}

Node* Scene::CreateRoot(std::string name) {
    return AddRoot(Node::Create(std::move(name)));
}

Node* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (!r->destroyPending_ && r->name == name) return r.get();
    return nullptr;
}

// The released node still points to this scene, so the caller must set its new one.
std::unique_ptr<Node> Scene::TakeRoot(Node* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [root](const std::unique_ptr<Node>& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace sg
