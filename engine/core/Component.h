// Component.h: behaviour attached to a node, called by the engine at fixed moments.
//
// Order of the hooks: Awake when the component first becomes active (parent nodes before
// children), OnEnable each time it becomes active and enabled, Start once before its first
// FixedUpdate or Update, then FixedUpdate (every physics step), Update and LateUpdate
// (every frame); OnDisable when it stops being active and enabled, OnDestroy when it is
// destroyed (at the end of the frame that asked for it). A component that does not
// override Update, FixedUpdate or LateUpdate costs nothing in that phase.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace sg {

class Node;
class Engine;
class Collider;

class Component : public Object {
  public:
    ~Component() override = default;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// The node is active in the hierarchy and this component is enabled.
    bool IsActiveAndEnabled() const;
    /// Its destruction has begun (its destroy hooks are running).
    bool IsDestroyPending() const { return destroyPending_; }
    /// The component's class name, as the engine registered it ("GameManager").
    std::string_view ClassName() const { return className_; }
    /// An asleep component is left out of FixedUpdate, Update and LateUpdate until it is woken,
    /// so the frame does not walk it: for a component whose per-frame hooks have nothing to do
    /// for now (an idle skeleton). On waking it runs again in its old place in the order.
    void SetAsleep(bool asleep);
    bool IsAsleep() const { return asleep_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnRectTransformDimensionsChange() {}

    /// Runs `routine` at once up to its first wait; it is stopped when this component is
    /// destroyed or its node deactivated. Refused (empty handle) while the node is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

  protected:
    Component() = default;

  private:
    friend class Node;
    friend class Engine;

    Node* node_ = nullptr;
    std::string_view className_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    bool hadRoutine_ = false;  // it started a routine once: stopping its routines must look
    bool asleep_ = false;
    bool unlisted_ = false;  // asleep and taken out of the engine's per-frame lists
    unsigned phases_ = 0;    // which per-frame hooks it overrides
    bool hasStart_ = true;   // it overrides Start
    // Its place in the per-frame lists (they are kept in this order); 0 until it is listed.
    std::uint64_t updateOrder_ = 0;
};

/// Destroys a node (with its children) or a component at the end of the frame.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace sg
