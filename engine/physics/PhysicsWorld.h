// PhysicsWorld.h: the physics query service: ray casts, point queries and trigger contacts.
//
// Colliders join the world while they are active and enabled. A collider whose node moves is
// only marked; the world re-indexes marked colliders just before the next query or step.
//
// Trigger contacts are found each physics step. A contact also ends the moment one of its
// colliders leaves the world: the other side hears the exit at once, and so does the leaving
// collider's own node when only the collider was switched off. Nodes being destroyed hear
// nothing.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/physics/CellGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

namespace sg {

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
    Vec2 point;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld final : public EngineSystem {
  public:
    /// The closest collider on `layerMask` that the ray from `origin` meets within
    /// `distance` (a box containing the origin is met at 0). Hits at equal distance go by
    /// queryOrder, then creation order. A zero `direction` asks for the point only.
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance,
                       std::uint32_t layerMask = kDefaultRaycastLayers);
    /// Every collider the ray meets, nearest first, ties as for Raycast.
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                       std::uint32_t layerMask = kDefaultRaycastLayers);
    /// The collider whose box contains `point` (edges included), ties as for Raycast.
    BoxCollider* OverlapPoint(Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);
    /// Pairs of solid (non-trigger) colliders on `layerMask` whose boxes overlap with positive
    /// area, the older collider first, in creation order: for invariant checks. Only pairs
    /// with at least one collider on `anyOfMask` are looked for, so a check can skip pairs
    /// of things that never move.
    std::vector<std::pair<BoxCollider*, BoxCollider*>> OverlappingPairs(
        std::uint32_t layerMask, std::uint32_t anyOfMask = ~0u);

    /// Sends trigger enter, stay and exit, in creation order, to every active component of
    /// both nodes of each pair (at least one a trigger, on two nodes) whose boxes overlap with
    /// positive area. The engine calls it once per physics step. The overlaps are looked for
    /// again only after a collider joined, left, moved or became (or stopped being) a trigger.
    void FixedStep() override;
    /// The colliders of a scene about to be destroyed leave the world together, hearing and
    /// telling nothing (as nodes on their way out). One in contact with a collider of another
    /// scene stays until it is destroyed, so the other side hears the exit then, as before.
    void BeforeSceneUnload(Scene& scene) override;

  private:
    friend class BoxCollider;

    enum class Event { Enter, Stay, Exit };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // serials, older first
    using Overlaps = std::map<PairKey, std::pair<BoxCollider*, BoxCollider*>>;
    struct Contact {
        Ref<BoxCollider> older, newer;
        std::uint64_t id;  // tells a contact from a later one of the same pair
    };
    struct PendingEvent {
        Event event;
        PairKey key;
        Contact contact;
    };

    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);
    void MarkDirty(BoxCollider* collider);
    void Reindex();
    // Follows colliders whose `isTrigger` changed since the last step.
    void RelistTriggers();

    std::vector<RaycastHit> Cast(Vec2 origin, Vec2 direction, float distance,
                                 std::uint32_t layerMask, bool closestOnly);
    Overlaps TriggerOverlaps();
    bool IsCurrent(const PairKey& key, std::uint64_t id) const;
    static void SortHits(std::vector<RaycastHit>& hits);
    static void Notify(BoxCollider* side, BoxCollider* other, Event event);

    /// Colliders by serial (creation order). They join and leave by the hundred with each
    /// level: they are taken in at the end of a list that is sorted when it is next read, and
    /// a whole board leaves in one pass.
    class BySerial {
      public:
        using Entry = std::pair<std::uint64_t, BoxCollider*>;
        void emplace(std::uint64_t serial, BoxCollider* collider);
        void erase(std::uint64_t serial);
        template <class Leaves>
        friend void erase_if(BySerial& list, Leaves leaves) {
            std::erase_if(list.entries_, leaves);
        }
        auto begin() {
            Sort();
            return entries_.begin();
        }
        auto end() { return entries_.end(); }

      private:
        void Sort();
        std::vector<Entry> entries_;
        bool sorted_ = true;
    };

    CellGrid grid_;
    BySerial colliders_;                 // by serial: creation order
    std::vector<BoxCollider*> members_;  // the same, in no order: quick to scan
    BySerial triggers_;                  // the triggers among them
    Overlaps overlaps_;                  // the trigger overlaps as last found
    bool overlapsStale_ = false;         // a collider joined, left or moved since
    std::vector<Ref<BoxCollider>> dirty_;
    std::map<PairKey, Contact> contacts_;
    std::uint64_t nextContactId_ = 1;
    std::uint64_t nextVisitStamp_ = 1;
};

/// Queries of the running engine's physics world, for game code.
class Physics {
  public:
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance,
                              std::uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                              std::uint32_t layerMask = kDefaultRaycastLayers);
    static BoxCollider* OverlapPoint(Vec2 point, std::uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace sg
