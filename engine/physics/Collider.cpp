// Collider.cpp: a box collider's world box and its joining and leaving the physics world.
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace sg {
namespace {
// Computes a collider's world box and ties its stay in the physics world to being enabled. While
// it is in, a transform listener marks it dirty whenever its node reports a change.
std::uint64_t gNextSerial = 1;
}  // namespace

BoxCollider::BoxCollider() : serial_(gNextSerial++) {}

Rect BoxCollider::WorldBounds() const {
    const Node* n = node();
    if (!n) return {};
    const Vec2 scale = n->lossyScale();
    // With the node at x 3, scale -2, offset 0.5 and size 1, the centre is 2 and the width 2, so
    // the box spans 1 to 3.
    const Vec2 centre = n->position().xy() + Vec2{offset.x * scale.x, offset.y * scale.y};
    const float width = std::abs(size.x * scale.x);
    const float height = std::abs(size.y * scale.y);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

void BoxCollider::OnEnable() {
    PhysicsWorld& world = Engine::Current().GetSystem<PhysicsWorld>();
    world_ = &world;
    transformListener_ = node()->AddTransformListener([this] {
        if (world_) world_->MarkDirty(this);
    });
    world.Add(this);
}

void BoxCollider::OnDisable() {
    Leave();
}

void BoxCollider::OnDestroy() {
    Leave();
}

void BoxCollider::Leave() {
    // Disabling and destroying both end here; the cleared pointer makes a second call do nothing.
    if (!world_) return;
    node()->RemoveTransformListener(transformListener_);
    PhysicsWorld* world = world_;
    world_ = nullptr;
    world->Remove(this);
}

}  // namespace sg
