// Collider.h: the full-cell boxes of board pieces, as the physics world indexes and queries them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sg {

class PhysicsWorld;

/// What the trigger hooks name as the other side of a contact. Every collider of the game is
/// a BoxCollider; this base holds what a hook may want to read about the other side.
class Collider : public Component {
  public:
    /// A trigger reports overlaps through the trigger hooks; ray casts see it all the same.
    bool isTrigger = false;
    /// Among hits at the same distance the lower value comes first, then the older collider.
    int queryOrder = 0;
};

/// An axis-aligned box around its node. It takes part in queries and contacts only while it
/// is enabled and its node is active in the hierarchy.
class BoxCollider final : public Collider {
  public:
    BoxCollider();

    /// Size and centre offset in the node's local space. They are read when the collider is
    /// (re)indexed: when it is enabled and whenever its node or an ancestor moves.
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    /// The box in world space: the node's world position plus the offset scaled by the node's
    /// world scale, with the size scaled by its absolute value. Rotation is ignored.
    Rect WorldBounds() const;

  private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Leave();

    std::uint64_t serial_;           // creation order, the last tie-break of every query
    PhysicsWorld* world_ = nullptr;  // the world that holds it, while it takes part
    int transformListener_ = 0;
    bool dirty_ = false;            // waits to be re-indexed
    bool indexed_ = false;          // `bounds_` is in the world's grid
    Rect bounds_;                   // the box as indexed
    std::uint64_t visitStamp_ = 0;  // the last query that looked at it
    std::size_t memberIndex_ = 0;   // its place in the world's list of members
    bool listedTrigger_ = false;    // the world lists it among the triggers
};

}  // namespace sg
