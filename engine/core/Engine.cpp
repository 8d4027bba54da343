// Engine.cpp: the running engine: its construction and the frame loop.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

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

}  // namespace sg
