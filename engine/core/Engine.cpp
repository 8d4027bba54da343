// Engine.cpp: the frame loop, component lifecycle, scene loads and timed routines.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace sg {
namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(WallClock clock)
    : clock_(clock),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    assert(gCurrent == nullptr && "one engine at a time");
    gCurrent = this;
    active_->live_ = true;
    persistent_->live_ = true;
}

Engine::~Engine() {
    // Tear down as on quit: every scene's nodes get their disable and destroy hooks.
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    ProcessDestroyQueue();
    for (auto& slot : routines_)
        if (slot->handle) slot->handle.destroy();
    routines_.clear();
    systems_.clear();
    active_.reset();
    persistent_.reset();
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "no engine is running");
    return *gCurrent;
}

bool Engine::HasCurrent() {
    return gCurrent != nullptr;
}

// ---- Scenes ---------------------------------------------------------------------------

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
    ProcessDestroyQueue();
    active_ = std::make_unique<Scene>(def.name, def.buildIndex);
    if (Trace::Enabled())
        Trace::Emit("scene", {{"op", reload ? "reload" : "load"}, {"name", def.name}});
    def.build(*active_);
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
    for (auto& system : systems_)
        system->BeforeSceneUnload(scene);
    for (auto& root : scene.roots_)
        QueueDestroy(root.get());
}

void Engine::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    Node* root = node;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == persistent_.get() || !root->scene_) return;
    auto owned = root->scene_->TakeRoot(root);
    if (!owned) return;
    owned->SetSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

Node* Engine::FindNode(std::string_view name) {
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (auto& root : scene->roots_) {
            Node* found = nullptr;
            root->Walk(
                [&](Node& n) {
                    if (found) return false;
                    if (n.name == name && !n.destroyPending_) found = &n;
                    return found == nullptr;
                },
                false);
            if (found) return found;
        }
    return nullptr;
}

// ---- Lifecycle ------------------------------------------------------------------------

void Engine::Awaken(Node* root) {
    root->Walk([this](Node& n) {
        n.live_ = true;
        for (auto& c : n.components_) {
            Component* raw = c.get();
            if (raw->phases_ & kPhaseFixedUpdate) fixedList_.emplace_back(raw);
            if (raw->phases_ & kPhaseUpdate) updateList_.emplace_back(raw);
            if (raw->phases_ & kPhaseLateUpdate) lateList_.emplace_back(raw);
        }
        return true;
    });
    if (root->activeInHierarchy()) Activate(root);
}

void Engine::AttachLive(Component* component) {
    if (component->phases_ & kPhaseFixedUpdate) fixedList_.emplace_back(component);
    if (component->phases_ & kPhaseUpdate) updateList_.emplace_back(component);
    if (component->phases_ & kPhaseLateUpdate) lateList_.emplace_back(component);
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
    if (!component->started_) pendingStart_.emplace_back(component);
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

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->live_ && node_->activeInHierarchy() && !destroyPending_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(this);
}
bool Component::IsRunning(RoutineHandle handle) const {
    return Engine::Current().IsRoutineRunning(handle);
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
    listsHoldGone_ = true;
    DisableComponent(component);
    StopRoutinesOf(component);
    component->destroyPending_ = true;
    if (component->awoken_) component->OnDestroy();
}

void Engine::DestroyNow(Node* node) {
    listsHoldGone_ = true;
    if (node->live_ && node->activeInHierarchy()) Deactivate(node);
    // Children first, so a parent's destroy hook still sees nothing half gone above it.
    std::vector<Node*> order;
    node->Walk([&](Node& n) {
        order.push_back(&n);
        return true;
    });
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

// ---- Frame ----------------------------------------------------------------------------

void Engine::RunPendingStarts() {
    // A Start may create components whose Start is due in the same frame.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            // One disabled before its Start is queued again by its next enable.
            if (!c || c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunPhase(unsigned phase) {
    auto& list = phase == kPhaseFixedUpdate ? fixedList_
                 : phase == kPhaseUpdate    ? updateList_
                                            : lateList_;
    const size_t count = list.size();  // components added now run from the next frame
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].get();
        // Started, active and enabled, read in place: this runs for every listed component.
        if (!c || !c->started_ || !c->enabled_ || c->destroyPending_ || !c->node_->live_ ||
            !c->node_->activeInHierarchy_)
            continue;
        if (phase == kPhaseFixedUpdate)
            c->FixedUpdate();
        else if (phase == kPhaseUpdate)
            c->Update();
        else
            c->LateUpdate();
    }
}

void Engine::Frame(double realSeconds) {
    ++time_.frameCount;
    time_.unscaledDeltaTime = realSeconds;
    time_.unscaledTime += realSeconds;
    const double scaled = std::min(realSeconds, time_.maximumDeltaTime) * time_.timeScale;
    clock_.Advance(realSeconds);
    input_.BeginFrame();

    RunPendingStarts();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeforeUpdate();

    // Fixed steps catch up with game time; at time scale 0 there are none.
    fixedAccumulator_ += scaled;
    const double step = time_.fixedDeltaTime;
    time_.inFixedStep = true;
    while (step > 0 && fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.deltaTime = step;
        RunPhase(kPhaseFixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep();
        RunPendingStarts();
    }
    time_.inFixedStep = false;

    time_.deltaTime = scaled;
    time_.time += scaled;
    RunPendingStarts();
    RunPhase(kPhaseUpdate);
    RunRoutines();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterUpdate();
    RunPhase(kPhaseLateUpdate);

    ProcessDestroyQueue();
    if (pendingLoad_) {
        const SceneDef* def = std::exchange(pendingLoad_, nullptr);
        DoLoadScene(*def, pendingIsReload_);
    }
    if (std::exchange(listsHoldGone_, false)) {
        auto stale = [](const Ref<Component>& r) { return r.get() == nullptr; };
        std::erase_if(fixedList_, stale);
        std::erase_if(updateList_, stale);
        std::erase_if(lateList_, stale);
    }
}

void Engine::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> all;
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (auto& root : scene->roots_)
            root->Walk([&](Node& n) {
                for (auto& c : n.components_)
                    all.emplace_back(c.get());
                return true;
            });
    for (auto& ref : all)
        if (Component* c = ref.get(); c && c->IsActiveAndEnabled()) call(*c);
}

void Engine::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

// ---- Routines -------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A timed routine failed: ") + e.what());
    } catch (...) {
        Log::Error("A timed routine failed");
    }
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !owner->node_ || !owner->node_->activeInHierarchy() || owner->destroyPending_)
        return {};
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = nextRoutineId_++;
    slot->owner = owner;
    slot->handle = routine.Release();
    RoutineSlot* raw = slot.get();
    routines_.push_back(std::move(slot));
    const RoutineHandle handle{raw->id};
    // Run at once up to the first wait, as the routine's caller expects.
    if (!ResumeRoutine(*raw)) return {};
    return handle;
}

bool Engine::ResumeRoutine(RoutineSlot& slot) {
    slot.running = true;
    slot.handle.promise().wait = WaitKind::None;
    slot.handle.resume();
    slot.running = false;
    if (slot.cancelled || slot.handle.done()) {
        slot.handle.destroy();
        slot.handle = {};
        return false;
    }
    slot.waitFrame = time_.frameCount;
    slot.elapsed = 0;
    return true;
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& slot : routines_) {
        if (slot->id != handle.id || !slot->handle) continue;
        if (slot->running) {
            slot->cancelled = true;  // destroyed once it suspends
        } else {
            slot->handle.destroy();
            slot->handle = {};
        }
    }
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& slot : routines_) {
        if (!slot->handle || slot->owner.get() != owner) continue;
        if (slot->running) {
            slot->cancelled = true;
        } else {
            slot->handle.destroy();
            slot->handle = {};
        }
    }
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (auto& slot : routines_)
        if (slot->id == handle.id) return slot->handle && !slot->cancelled;
    return false;
}

void Engine::RunRoutines() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = *routines_[i];
        if (!slot.handle) continue;
        Component* owner = slot.owner.get();
        if (!owner || owner->destroyPending_ || !owner->node_->activeInHierarchy()) {
            slot.handle.destroy();
            slot.handle = {};
            continue;
        }
        if (slot.waitFrame == time_.frameCount) continue;  // its wait began this frame
        const auto& promise = slot.handle.promise();
        bool ready = false;
        switch (promise.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::GameSeconds:
                slot.elapsed += time_.deltaTime;
                ready = slot.elapsed + 1e-7 >= promise.seconds;
                break;
            case WaitKind::RealSeconds:
                slot.elapsed += time_.unscaledDeltaTime;
                ready = slot.elapsed + 1e-7 >= promise.seconds;
                break;
        }
        if (ready) ResumeRoutine(slot);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return !s->handle; });
}

}  // namespace sg
