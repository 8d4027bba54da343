// Engine.cpp: the running engine: its construction and the frame loop.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

namespace sg {
namespace {
Engine* gCurrent = nullptr;
std::uint64_t gEnginesMade = 0;
}  // namespace

Engine::Engine(WallClock clock)
    : serial_(++gEnginesMade),
      clock_(clock),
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
    // Components listed now run from the next frame; one woken meanwhile takes its old place
    // (Relist moves the walk's bounds).
    walk_ = {&list, 0, list.size(), nextUpdateOrder_};
    for (; walk_.index < walk_.count; ++walk_.index) {
        Component* c = list[walk_.index].component.get();
        // Started, active and enabled, read in place: this runs for every listed component.
        if (!c || c->asleep_ || !c->started_ || !c->enabled_ || c->destroyPending_ ||
            !c->node_->live_ || !c->node_->activeInHierarchy_)
            continue;
        if (phase == kPhaseFixedUpdate)
            c->FixedUpdate();
        else if (phase == kPhaseUpdate)
            c->Update();
        else
            c->LateUpdate();
    }
    walk_ = {};
}

void Engine::List(Component* component) {
    if (!component->phases_) return;
    component->updateOrder_ = nextUpdateOrder_++;
    const Listed entry{component, component->updateOrder_};
    if (component->phases_ & kPhaseFixedUpdate) fixedList_.push_back(entry);
    if (component->phases_ & kPhaseUpdate) updateList_.push_back(entry);
    if (component->phases_ & kPhaseLateUpdate) lateList_.push_back(entry);
    if (component->asleep_) listsNeedSweep_ = true;
}

void Engine::Relist(Component* component) {
    component->unlisted_ = false;
    const std::uint64_t order = component->updateOrder_;
    const auto relist = [&](std::vector<Listed>& list) {
        const auto at =
            std::lower_bound(list.begin(), list.end(), order,
                             [](const Listed& e, std::uint64_t o) { return e.order < o; });
        const auto position = static_cast<size_t>(at - list.begin());
        list.insert(at, Listed{component, order});
        // Woken inside a walk of this list: it runs this frame if its place is still ahead,
        // as it would have had it stayed listed.
        if (walk_.list != &list || order >= walk_.orderAtStart) return;
        ++walk_.count;
        if (position <= walk_.index) ++walk_.index;
    };
    if (component->phases_ & kPhaseFixedUpdate) relist(fixedList_);
    if (component->phases_ & kPhaseUpdate) relist(updateList_);
    if (component->phases_ & kPhaseLateUpdate) relist(lateList_);
}

void Engine::SweepLists() {
    // Gone components leave; asleep ones leave until they wake.
    const auto leaves = [](const Listed& e) {
        Component* c = e.component.get();
        if (c && c->asleep_) c->unlisted_ = true;
        return !c || c->asleep_;
    };
    std::erase_if(fixedList_, leaves);
    std::erase_if(updateList_, leaves);
    std::erase_if(lateList_, leaves);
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
    if (std::exchange(listsNeedSweep_, false)) SweepLists();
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
