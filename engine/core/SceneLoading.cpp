// SceneLoading.cpp: the registered scenes, loading one in place of another, the kept scene.
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace sg {

// Keeps the table of scene definitions and swaps the active scene for one built from it. LoadScene
// and ReloadActiveScene only note a request, while LoadSceneNow runs DoLoadScene within the call.
// That empties the old scene, builds the new one while it is not yet live, then wakes its roots.
// Nodes moved to the persistent scene are outside the active scene's roots and so are not queued
// for destruction.
void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder build) {
    sceneDefs_.push_back({std::move(name), buildIndex, std::move(build)});
}

bool Engine::HasScene(std::string_view name) const {
    return FindScene(name) != nullptr;
}

const Engine::SceneDef* Engine::FindScene(std::string_view name) const {
    for (auto& def : sceneDefs_)
        if (def.name == name) return &def;
    return nullptr;
}

const Engine::SceneDef* Engine::FindScene(int buildIndex) const {
    for (auto& def : sceneDefs_)
        if (def.buildIndex == buildIndex) return &def;
    return nullptr;
}

void Engine::LoadScene(std::string_view name) {
    const SceneDef* def = FindScene(name);
    if (!def) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return;
    }
    // A later request replaces an earlier one; an unregistered name returns above and leaves the
    // earlier request standing.
    pendingLoad_ = def;
    pendingIsReload_ = false;
}

void Engine::ReloadActiveScene() {
    const SceneDef* def = FindScene(active_->buildIndex());
    if (!def) {
        Log::Error("The active scene has no build index to reload");
        return;
    }
    pendingLoad_ = def;
    pendingIsReload_ = true;
}

void Engine::LoadSceneNow(std::string_view name) {
    const SceneDef* def = FindScene(name);
    if (!def) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return;
    }
    DoLoadScene(*def, false);
}

void Engine::DoLoadScene(const SceneDef& def, bool reload) {
    UnloadScene(*active_);
    // Runs before active_ is replaced, because the old scene still owns the queued nodes.
    ProcessDestroyQueue();
    active_ = std::make_unique<Scene>(def.name, def.buildIndex);
    if (Trace::Enabled())
        Trace::Emit("scene", {{"op", reload ? "reload" : "load"}, {"name", def.name}});
    def.build(*active_);
    // Set only after the build, so AddRoot does not wake roots one by one while others are still
    // missing. Roots added from here on are woken by AddRoot itself.
    active_->live_ = true;
    // A root may move itself to the kept scene while it wakes; walk a snapshot.
    std::vector<Ref<Node>> roots;
    for (auto& root : active_->roots_)
        roots.emplace_back(root.get());
    for (auto& root : roots)
        if (Node* n = root.get()) Awaken(n);
    if (sceneLoaded_) sceneLoaded_(*active_, reload);
}

void Engine::UnloadScene(Scene& scene) {
    // Systems are told first, while the scene's nodes are not yet queued for destruction.
    for (auto& system : systems_)
        system->BeforeSceneUnload(scene);
    for (auto& root : scene.roots_)
        QueueDestroy(root.get());
}

void Engine::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    // Only whole trees can change scene, so keeping a child keeps its topmost ancestor and
    // everything below it.
    Node* root = node;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == persistent_.get() || !root->scene_) return;
    auto owned = root->scene_->TakeRoot(root);
    if (!owned) return;
    owned->SetSceneRecursive(persistent_.get());
    // Added directly, since AddRoot on a live scene would wake the tree a second time.
    persistent_->roots_.push_back(std::move(owned));
}

Node* Engine::FindNode(std::string_view name) {
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (auto& root : scene->roots_) {
            Node* found = nullptr;
            root->Walk(
                [&](Node& n) {
                    // Keeps the first match if the walk goes on to further nodes.
                    if (found) return false;
                    if (n.name == name && !n.destroyPending_) found = &n;
                    return found == nullptr;
                },
                false);
            if (found) return found;
        }
    return nullptr;
}

}  // namespace sg
