// Tweens.cpp: the tracks each kind of tween drives, and the factories that start them.
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace sg {
namespace {

// At k == 1 the end value itself, not a sum that rounds near it.
template <class V>
V Blend(V from, V to, float k) {
    // From 10 to 20, k 0.25 gives 12.5. k is not clamped, so an ease that goes past 1 carries the
    // value beyond its end.
    return k == 1 ? to : from + (to - from) * k;
}

Node* NodeOf(Node* node) {
    return node;
}
// Takes rectangles and cameras too, through their base class, so one PropertyTrack template serves
// nodes and components.
Node* NodeOf(Component* component) {
    return component ? component->node() : nullptr;
}

// One property of a node or component, read and written through two plain functions.
template <class Target, class V>
class PropertyTrack final : public TweenTrack {
  public:
    using Get = V (*)(const Target&);
    using Set = void (*)(Target&, V);

    PropertyTrack(Target* target, V end, Get get, Set set)
        : target_(target), end_(end), get_(get), set_(set) {}

    // Capture and Apply use target_ without a check, so the manager must ask this first in each
    // advance or kill.
    bool Alive() const override { return static_cast<bool>(target_); }
    void Capture() override { start_ = get_(*target_); }
    void Apply(float k) override { set_(*target_, Blend(start_, end_, k)); }
    Node* target() const override { return NodeOf(target_.get()); }

  private:
    Ref<Target> target_;
    // start_ holds a default value until Capture runs; an Apply before that would blend from the
    // wrong place.
    V start_{}, end_;
    // Plain function pointers: the lambdas passed in must capture nothing.
    Get get_;
    Set set_;
};

class ValueTrack final : public TweenTrack {
  public:
    ValueTrack(float from, float to, std::function<void(float)> setter, Component* owner)
        : from_(from), to_(to), setter_(std::move(setter)), owner_(owner), owned_(owner) {}

    // Without an owner the tween lives until it finishes or is killed through its handle.
    bool Alive() const override { return !owned_ || owner_; }
    void Capture() override {}  // it starts from the given value
    void Apply(float k) override { setter_(Blend(from_, to_, k)); }
    // Null for a value without an owner. TweenManager::Kill returns early on a null target, so
    // killing by node never reaches such a tween.
    Node* target() const override { return NodeOf(owner_.get()); }

  private:
    float from_, to_;
    std::function<void(float)> setter_;
    Ref<Component> owner_;
    // Kept apart from owner_, since an owner that was destroyed and one that was never given both
    // leave that reference empty.
    bool owned_;
};

template <class Target, class V>
Tween Start(Target* target, V end, double duration, typename PropertyTrack<Target, V>::Get get,
            typename PropertyTrack<Target, V>::Set set) {
    // The default handle has no manager, and no track is made, so callers may chain settings on it
    // without checking for null.
    if (!target) return {};
    return Engine::Current().GetSystem<TweenManager>().Add(
        std::make_unique<PropertyTrack<Target, V>>(target, end, get, set), duration);
}

}  // namespace

Tween Tweens::Move(Node* node, Vec3 worldTarget, double duration) {
    // Start and end are both world positions, so each step puts the node back on its world path
    // even if its parent has moved.
    return Start<Node, Vec3>(
        node, worldTarget, duration, [](const Node& n) { return n.position(); },
        [](Node& n, Vec3 v) { n.SetPosition(v); });
}

Tween Tweens::LocalMove(Node* node, Vec3 localTarget, double duration) {
    // Blends in the parent's space, so the node is carried along when the parent moves during the
    // tween.
    return Start<Node, Vec3>(
        node, localTarget, duration, [](const Node& n) { return n.localPosition(); },
        [](Node& n, Vec3 v) { n.SetLocalPosition(v); });
}

Tween Tweens::Scale(Node* node, Vec3 localScaleTarget, double duration) {
    return Start<Node, Vec3>(
        node, localScaleTarget, duration, [](const Node& n) { return n.localScale(); },
        [](Node& n, Vec3 v) { n.SetLocalScale(v); });
}

Tween Tweens::AnchorPos(RectTransform* rect, Vec2 target, double duration) {
    return Start<RectTransform, Vec2>(
        rect, target, duration, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); });
}

Tween Tweens::OrthoSize(Camera* camera, float target, double duration) {
    return Start<Camera, float>(
        camera, target, duration, [](const Camera& c) { return c.orthographicSize; },
        [](Camera& c, float v) { c.orthographicSize = v; });
}

Tween Tweens::Value(float from, float to, double duration, std::function<void(float)> setter,
                    Component* owner) {
    // Calling an empty std::function throws, so it is turned away here rather than failing on the
    // first Apply.
    if (!setter) return {};
    return Engine::Current().GetSystem<TweenManager>().Add(
        std::make_unique<ValueTrack>(from, to, std::move(setter), owner), duration);
}

void Tweens::Kill(Node* target, bool complete) {
    Engine::Current().GetSystem<TweenManager>().Kill(target, complete);
}

int Tweens::Count() {
    return Engine::Current().GetSystem<TweenManager>().Count();
}

}  // namespace sg
