// Engine.h: the running engine: scenes, the frame loop, routines and the engine systems.
//
// One frame: input for the frame, pending Starts, each system's before-update step (keys
// working the interface), the fixed physics steps (FixedUpdate of
// every component, then each system's fixed step), Update, timed routines, each system's
// after-update step (tweens), LateUpdate, then the end of the frame: deferred destruction
// and any scene load asked for during the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace sg {

/// A facility of the engine that takes part in the frame (physics, tweens, ...).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// Once the frame's input is readable and pending Starts have run, before any update.
    virtual void BeforeUpdate() {}
    virtual void FixedStep() {}
    virtual void AfterUpdate() {}
    /// Before the nodes of a scene are destroyed by a scene load.
    virtual void BeforeSceneUnload(Scene& /*scene*/) {}
};

class Engine {
  public:
    explicit Engine(WallClock clock = WallClock::Real());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this process; there is one at a time.
    static Engine& Current();
    static bool HasCurrent();

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    WallClock& clock() { return clock_; }
    ScreenState& screen() { return screen_; }
    RandomState& random() { return random_; }

    // Scenes.
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, int buildIndex, SceneBuilder build);
    bool HasScene(std::string_view name) const;
    /// Loads a registered scene in place of the active one, after the current frame.
    void LoadScene(std::string_view name);
    /// Reloads the active scene by its build index, after the current frame.
    void ReloadActiveScene();
    /// Loads a scene at once (boot and tests).
    void LoadSceneNow(std::string_view name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    /// Moves a root node into the scene kept across loads.
    void DontDestroyOnLoad(Node* node);
    /// Called after a scene has been loaded and woken up: (scene, was it a reload).
    void SetSceneLoadedListener(std::function<void(Scene&, bool)> listener) {
        sceneLoaded_ = std::move(listener);
    }

    /// First active component of class T in the loaded scenes, or nullptr.
    template <class T>
    T* FindObjectOfType() {
        for (Scene* scene : {active_.get(), persistent_.get()})
            for (auto& root : scene->roots())
                if (T* t = root->GetComponentInChildren<T>(); t && !root->destroyPending_) return t;
        return nullptr;
    }
    /// First active node of that name in the loaded scenes, or nullptr.
    Node* FindNode(std::string_view name);

    // Frames.
    void Frame(double realSeconds);
    void SendApplicationPause(bool paused);
    /// Runs the quit hooks of every component; the caller then stops running frames.
    void Quit();

    // Systems, created on first use.
    template <class S>
    S& GetSystem() {
        // Asked for by every collider as it is enabled and many times a frame: the one found
        // last is kept, with the engine it belongs to (one engine runs at a time).
        static std::uint64_t knownEngine = 0;
        static S* known = nullptr;
        if (knownEngine == serial_) return *known;
        auto it = systemIndex_.find(typeid(S));
        if (it == systemIndex_.end()) {
            systems_.push_back(std::make_unique<S>());
            it = systemIndex_.emplace(typeid(S), systems_.size() - 1).first;
        }
        known = static_cast<S*>(systems_[it->second].get());
        knownEngine = serial_;
        return *known;
    }

  private:
    friend class Node;
    friend class Scene;
    friend class Component;
    friend void Destroy(Node*);
    friend void Destroy(Component*);

    struct SceneDef {
        std::string name;
        int buildIndex;
        SceneBuilder build;
    };
    struct RoutineSlot {
        std::uint64_t id;
        Ref<Component> owner;
        Routine::Handle handle;
        std::int64_t waitFrame;  // frame in which the current wait began
        double elapsed = 0;
        bool running = false;
        bool cancelled = false;
    };

    void Awaken(Node* root);
    // Marks a subtree live and lists its components, parent first.
    void MarkLive(Node& node);
    void Activate(Node* node);
    void Deactivate(Node* node);
    void AttachLive(Component* component);
    void WakeComponent(Component* component);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    void QueueDestroy(Node* node);
    void QueueDestroy(Component* component);
    void DestroyNow(Node* node);
    void DestroyComponentNow(Component* component);
    void ProcessDestroyQueue();
    void UnloadScene(Scene& scene);
    void DoLoadScene(const SceneDef& def, bool reload);
    const SceneDef* FindScene(std::string_view name) const;
    const SceneDef* FindScene(int buildIndex) const;
    void RunPendingStarts();
    void RunPhase(unsigned phase);
    void Broadcast(const std::function<void(Component&)>& call);

    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    bool ResumeRoutine(RoutineSlot& slot);
    void RunRoutines();

    std::uint64_t serial_;  // tells this engine from every one before it in the process
    TimeState time_;
    InputState input_;
    WallClock clock_;
    ScreenState screen_;
    RandomState random_;
    double fixedAccumulator_ = 0;

    std::vector<SceneDef> sceneDefs_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    const SceneDef* pendingLoad_ = nullptr;
    bool pendingIsReload_ = false;
    std::function<void(Scene&, bool)> sceneLoaded_;

    // A per-frame list entry: the component and its place in the order (read without it, as
    // the entry may outlive the component until the next sweep).
    struct Listed {
        Ref<Component> component;
        std::uint64_t order;
    };
    // The phase list being walked: where the walk is and where it stops.
    struct PhaseWalk {
        std::vector<Listed>* list = nullptr;
        size_t index = 0, count = 0;
        std::uint64_t orderAtStart = 0;  // entries listed from here on wait for the next frame
    };
    void List(Component* component);
    void Relist(Component* component);
    void SweepLists();

    std::vector<Listed> fixedList_, updateList_, lateList_;
    std::uint64_t nextUpdateOrder_ = 1;
    PhaseWalk walk_;
    bool listsNeedSweep_ = false;  // a component was destroyed or fell asleep since the sweep
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;

    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::uint64_t nextRoutineId_ = 1;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;
};

}  // namespace sg
