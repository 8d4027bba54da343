// PhysicsWorld.cpp: ray casts and point queries over the cell grid, and trigger contacts.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace sg {
namespace {

// Distances and overlaps closer than this are equal: a ray of half a cell from a cell centre
// meets the next cell's edge, and boxes that only touch along an edge are no contact.
constexpr double kTouch = 1e-5;

// Edges count as inside on all four sides, with no tolerance, so a point on an edge shared by two
// boxes is in both and the tie rule of SortHits picks between them.
bool Contains(const Rect& box, Vec2 p) {
    return p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
}

// Where the ray (unit direction) enters the box: 0 if it starts inside, -1 if it never does.
double EntryDistance(const Rect& box, Vec2 origin, Vec2 direction) {
    // The result 0 is kept for an origin in or on the box, so callers tell a miss by a negative
    // value and not by a falsy one.
    if (Contains(box, origin)) return 0;
    const double lo[2] = {box.x, box.y};
    // The casts come before the additions so that the far edges are summed in double and not
    // rounded to float first.
    const double hi[2] = {static_cast<double>(box.x) + box.width,
                          static_cast<double>(box.y) + box.height};
    double from = 0, to = std::numeric_limits<double>::infinity();
    return ClipRayToBox(origin, direction, lo, hi, from, to) ? from : -1;
}

// Boxes at x 0 and x 1, both 1 wide, share min(1, 2) - max(0, 1) = 0 of width and do not overlap;
// with the second at x 0.5 the shared width is 0.5. Boxes that are apart give a negative number,
// which fails the same test.
bool OverlapWithArea(const Rect& a, const Rect& b) {
    const double width =
        std::min(static_cast<double>(a.x) + a.width, static_cast<double>(b.x) + b.width) -
        std::max(a.x, b.x);
    const double height =
        std::min(static_cast<double>(a.y) + a.height, static_cast<double>(b.y) + b.height) -
        std::max(a.y, b.y);
    return width > kTouch && height > kTouch;
}

// The node or an ancestor was destroyed and goes at the end of the frame.
bool IsGoing(const Node* node) {
    for (; node; node = node->parent())
        if (node->IsDestroyPending()) return true;
    return false;
}

// Compared exactly, with no tolerance: the stored bounds must be the very ones the grid entry was
// made from. A box with a NaN in it is unequal even to itself.
bool SameBox(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool IsFinite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

}  // namespace

// ---- Membership -----------------------------------------------------------------------

void PhysicsWorld::BySerial::emplace(std::uint64_t serial, BoxCollider* collider) {
    // An equal serial clears the flag as well as a smaller one, because dropping a repeated serial
    // is left to Sort. Serials that arrive in rising order keep the list sorted and cost nothing
    // later.
    if (!entries_.empty() && entries_.back().first >= serial) sorted_ = false;
    entries_.emplace_back(serial, collider);
}

void PhysicsWorld::BySerial::Sort() {
    if (sorted_) return;
    sorted_ = true;
    const auto bySerial = [](const Entry& a, const Entry& b) { return a.first < b.first; };
    // The sort has to be stable: unique keeps the first entry of each run of equal serials, and
    // that is the one taken in first only if equal entries keep their order.
    std::stable_sort(entries_.begin(), entries_.end(), bySerial);
    // A serial taken in twice is listed once, as its first time.
    const auto sameSerial = [](const Entry& a, const Entry& b) { return a.first == b.first; };
    entries_.erase(std::unique(entries_.begin(), entries_.end(), sameSerial), entries_.end());
}

// Sorts first because the binary search needs it. A serial that is not in the list is ignored,
// which lets Remove call this for colliders that are no triggers.
void PhysicsWorld::BySerial::erase(std::uint64_t serial) {
    Sort();
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& e, std::uint64_t s) { return e.first < s; });
    if (it != entries_.end() && it->first == serial) entries_.erase(it);
}

// The collider goes into the lists at once but into no grid cell: it is marked here, and the next
// Reindex works out its bounds and inserts it.
void PhysicsWorld::Add(BoxCollider* collider) {
    colliders_.emplace(collider->serial_, collider);
    // Remembers the slot in members_ so that Remove can take the collider out without a search.
    collider->memberIndex_ = members_.size();
    members_.push_back(collider);
    collider->listedTrigger_ = collider->isTrigger;
    if (collider->isTrigger) triggers_.emplace(collider->serial_, collider);
    overlapsStale_ = true;
    MarkDirty(collider);
}

void PhysicsWorld::MarkDirty(BoxCollider* collider) {
    // The flag keeps a collider that moves many times between two queries down to one entry in the
    // list.
    if (collider->dirty_) return;
    collider->dirty_ = true;
    dirty_.emplace_back(collider);
}

void PhysicsWorld::Reindex() {
    // The list taken is kept for the next marks, so a board's worth of new colliders does not
    // grow a new one each time.
    thread_local std::vector<Ref<BoxCollider>> spare;
    // Swaps the spare list in before the loop, so a mark made while the loop runs lands in dirty_
    // and not in the list being walked.
    auto dirty = std::exchange(dirty_, std::move(spare));
    dirty_.clear();
    for (auto& ref : dirty) {
        BoxCollider* c = ref.get();
        if (!c || !c->dirty_) continue;  // gone, or left the world since it was marked
        // A collider that left and joined again before this pass is in the list twice; with the
        // flag cleared at its first entry, the second is skipped.
        c->dirty_ = false;
        const Rect bounds = c->WorldBounds();
        // A broken transform (not a number) puts the box in no cell: it meets nothing.
        const bool indexed = IsFinite(bounds);
        if (indexed == c->indexed_ && SameBox(bounds, c->bounds_)) continue;  // it did not move
        // The old bounds give the cells the collider is listed in now, so this must come before
        // bounds_ is overwritten; otherwise entries would stay behind in cells it has left.
        if (c->indexed_) grid_.Remove(c, CellGrid::Cover(c->bounds_));
        c->bounds_ = bounds;
        c->indexed_ = indexed;
        if (c->indexed_) grid_.Insert(c, CellGrid::Cover(c->bounds_));
        overlapsStale_ = true;
    }
    dirty.clear();
    spare = std::move(dirty);
}

// Finds changes of isTrigger by comparing it with listedTrigger_, the value triggers_ was last
// built from. Must run before FixedStep looks at overlapsStale_, since a change here can add or
// end pairs without anything moving.
void PhysicsWorld::RelistTriggers() {
    for (BoxCollider* c : members_) {
        if (c->isTrigger == c->listedTrigger_) continue;
        c->listedTrigger_ = c->isTrigger;
        if (c->isTrigger)
            triggers_.emplace(c->serial_, c);
        else
            triggers_.erase(c->serial_);
        overlapsStale_ = true;
    }
}

void PhysicsWorld::Remove(BoxCollider* collider) {
    colliders_.erase(collider->serial_);
    // Fills the gap with the last member, so no other slot shifts: from A, B, C, removing A leaves
    // C, B with C's index now 0. Removing the last member writes it onto itself and then pops it.
    BoxCollider* last = members_.back();
    members_[collider->memberIndex_] = last;
    last->memberIndex_ = collider->memberIndex_;
    members_.pop_back();
    // Done whatever isTrigger says now, since the flag may have changed after the collider was
    // listed.
    triggers_.erase(collider->serial_);
    collider->listedTrigger_ = false;
    overlapsStale_ = true;
    // Uses the bounds of the last Reindex and not the node's present ones: the node may have moved
    // since, and the grid still lists the collider under the old cells.
    if (collider->indexed_) grid_.Remove(collider, CellGrid::Cover(collider->bounds_));
    collider->indexed_ = false;
    // Its entry may still be in dirty_; with the flag cleared, Reindex passes over it.
    collider->dirty_ = false;

    // The contacts are taken out of contacts_ before anyone is told. A hook may remove further
    // colliders and so change the map during the calls, and a step in progress must find these
    // contacts gone when it asks IsCurrent.
    std::vector<Contact> ended;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->first.first == collider->serial_ || it->first.second == collider->serial_) {
            ended.push_back(it->second);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    // Switched off by its own flag, its node carries on and hears of the end as well; when the
    // node goes inactive or is destroyed, only the other side does.
    const bool ownSideStays = !collider->enabled() && collider->node()->activeInHierarchy();
    for (const Contact& contact : ended)
        for (int side = 0; side < 2; ++side) {
            BoxCollider* older = contact.older.get();
            BoxCollider* newer = contact.newer.get();
            // A hook called for an earlier side or contact may have destroyed either collider, so
            // both references are read again each time.
            if (!older || !newer) break;
            BoxCollider* hearer = side == 0 ? older : newer;
            if (hearer != collider || ownSideStays)
                Notify(hearer, side == 0 ? newer : older, Event::Exit);
        }
}

void PhysicsWorld::BeforeSceneUnload(Scene& scene) {
    const auto inScene = [&scene](const BoxCollider* c) { return c->node()->scene() == &scene; };
    // The leaving colliders are told apart by having no world.
    for (BoxCollider* c : members_)
        if (inScene(c)) c->world_ = nullptr;
    // Contacts within the scene are dropped without an exit. A contact that reaches into another
    // scene gives its collider from this scene its world back, which keeps that collider in every
    // list below and leaves the contact for Remove to end.
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        BoxCollider* older = it->second.older.get();
        BoxCollider* newer = it->second.newer.get();
        if (!older || !newer) {
            ++it;
        } else if (inScene(older) && inScene(newer)) {
            it = contacts_.erase(it);
        } else {
            if (inScene(older)) older->world_ = this;
            if (inScene(newer)) newer->world_ = this;
            ++it;
        }
    }
    // Holds good only after the contact pass above, which decides who stays.
    const auto leaves = [](const BoxCollider* c) { return c->world_ == nullptr; };
    if (std::all_of(members_.begin(), members_.end(), leaves)) {
        // The whole board leaves: no cell or list needs searching.
        grid_.Clear();
        erase_if(colliders_, [](const auto&) { return true; });
        erase_if(triggers_, [](const auto&) { return true; });
    } else {
        grid_.RemoveIf(leaves);
        erase_if(colliders_, [&](const auto& entry) { return leaves(entry.second); });
        erase_if(triggers_, [&](const auto& entry) { return leaves(entry.second); });
    }
    std::erase_if(members_, [&](BoxCollider* c) {
        if (!leaves(c)) return false;
        // These colliders do not pass through Remove, so what it would undo is undone here: the
        // listener, the flags and, through dirty_, any mark still waiting in the list.
        c->node()->RemoveTransformListener(c->transformListener_);
        c->listedTrigger_ = false;
        c->indexed_ = false;
        c->dirty_ = false;
        overlapsStale_ = true;
        return true;
    });
    // Erasing shifted the members that stay, and Remove writes through memberIndex_, so every slot
    // number is set again.
    for (std::size_t i = 0; i < members_.size(); ++i)
        members_[i]->memberIndex_ = i;
}

// ---- Queries --------------------------------------------------------------------------

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                 std::uint32_t layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 std::uint32_t layerMask) {
    return Cast(origin, direction, distance, layerMask, false);
}

BoxCollider* PhysicsWorld::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    // The zero direction sends Cast down its point branch, where the distance plays no part.
    auto hits = Cast(point, {0, 0}, 0, layerMask, true);
    return hits.empty() ? nullptr : hits.front().collider;
}

std::vector<RaycastHit> PhysicsWorld::Cast(Vec2 origin, Vec2 direction, float distance,
                                           std::uint32_t layerMask, bool closestOnly) {
    // Brings the grid and bounds_ up to date first; everything below reads those and not the
    // nodes' transforms.
    Reindex();
    std::vector<RaycastHit> hits;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return hits;
    const double length = std::hypot(static_cast<double>(direction.x), direction.y);
    // Written as a negation so that a NaN length lands here too. An infinite direction is likewise
    // treated as none, since it cannot be scaled to a unit vector.
    if (!(length > 0) || !std::isfinite(length)) {
        // No direction: only what contains the origin.
        for (BoxCollider* c : grid_.At(CellGrid::CellOf(origin.x), CellGrid::CellOf(origin.y)))
            if (Layers::InMask(c->node()->layer(), layerMask) && Contains(c->bounds_, origin))
                hits.push_back({c, 0, origin});
        SortHits(hits);
        if (closestOnly && hits.size() > 1) hits.resize(1);
        return hits;
    }
    const Vec2 unit{static_cast<float>(direction.x / length),
                    static_cast<float>(direction.y / length)};
    // A negative or NaN distance counts as 0. The slack keeps a box whose edge lies exactly at the
    // asked distance: for 0.5 the reach is 0.50001, so an entry that rounds to slightly over 0.5
    // is still a hit.
    const double reach = std::max(0.0, static_cast<double>(distance)) + kTouch;
    // A fresh number for each ray marks the colliders it has tested, so no marks need clearing
    // afterwards.
    const std::uint64_t stamp = nextVisitStamp_++;
    double nearest = std::numeric_limits<double>::infinity();
    grid_.Walk(origin, unit, reach, [&](int x, int y, double enter) {
        // Cells entered past the nearest hit (and its ties) cannot hold a nearer one.
        if (closestOnly && enter > nearest + kTouch) return false;
        for (BoxCollider* c : grid_.At(x, y)) {
            if (c->visitStamp_ == stamp) continue;  // listed in an earlier cell of this ray
            c->visitStamp_ = stamp;
            if (!Layers::InMask(c->node()->layer(), layerMask)) continue;
            const double t = EntryDistance(c->bounds_, origin, unit);
            // A cell within reach can list a box that begins beyond it: with a reach of 0.50001, a
            // box entered at 0.9 is dropped here.
            if (t < 0 || t > reach) continue;
            const float at = static_cast<float>(t);
            hits.push_back({c, at, origin + unit * at});
            nearest = std::min(nearest, t);
        }
        return true;
    });
    // Hits were gathered cell by cell, so the closest may be anywhere in the list; cutting to one
    // entry has to wait until after the sort.
    SortHits(hits);
    if (closestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

// Works in two passes because "equal within kTouch" cannot be used in a sort's comparison: it is
// not transitive. Distances 0, 0.000008 and 0.000016 are each close to the next, yet the first and
// last differ by more than 0.00001. Here the first two form one run and the third starts another.
// Within a run queryOrder decides, so a hit may stand before one that is nearer by less than the
// tolerance.
void PhysicsWorld::SortHits(std::vector<RaycastHit>& hits) {
    auto tieOrder = [](const RaycastHit& a, const RaycastHit& b) {
        return std::tie(a.collider->queryOrder, a.collider->serial_) <
               std::tie(b.collider->queryOrder, b.collider->serial_);
    };
    std::sort(hits.begin(), hits.end(), [&](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : tieOrder(a, b);
    });
    // Hits within kTouch of the first of a run are at the same distance: the tie rule orders
    // them. Anchoring each run at its first hit keeps the order well defined.
    for (size_t first = 0; first < hits.size();) {
        size_t end = first + 1;
        while (end < hits.size() && hits[end].distance - hits[first].distance <= kTouch)
            ++end;
        std::sort(hits.begin() + static_cast<std::ptrdiff_t>(first),
                  hits.begin() + static_cast<std::ptrdiff_t>(end), tieOrder);
        first = end;
    }
}

std::vector<std::pair<BoxCollider*, BoxCollider*>> PhysicsWorld::OverlappingPairs(
    std::uint32_t layerMask, std::uint32_t anyOfMask) {
    Reindex();
    std::vector<std::pair<BoxCollider*, BoxCollider*>> pairs;
    auto solidOn = [](const BoxCollider* c, std::uint32_t mask) {
        return !c->isTrigger && c->indexed_ && Layers::InMask(c->node()->layer(), mask);
    };
    // Both colliders of a pair must be on layerMask, so the outer loop needs just the layers in
    // both masks. With layerMask 0b0110 and anyOfMask 0b0011 it starts from layer 1 alone, while
    // partners may be on layer 1 or 2.
    const std::uint32_t searched = layerMask & anyOfMask;
    for (auto& [serial, c] : colliders_) {
        if (!solidOn(c, searched)) continue;
        // One stamp for each outer collider, so a partner sharing several cells with it is tested
        // once, yet can be tested again for the next one.
        const std::uint64_t stamp = nextVisitStamp_++;
        const CellRange cells = CellGrid::Cover(c->bounds_);
        for (int x = cells.x0; x <= cells.x1; ++x)
            for (int y = cells.y0; y <= cells.y1; ++y)
                for (BoxCollider* other : grid_.At(x, y)) {
                    if (other == c || other->visitStamp_ == stamp) continue;
                    other->visitStamp_ = stamp;
                    // A pair of two searched colliders is found from its older one.
                    if (other->serial_ < serial && solidOn(other, searched)) continue;
                    if (!solidOn(other, layerMask) || other->node() == c->node() ||
                        !OverlapWithArea(c->bounds_, other->bounds_))
                        continue;
                    // An older partner that gets this far is not on a searched layer, so the loop
                    // does not start from it and the pair is found here alone. With serials 3 and
                    // 7, where only 7 is searched, the pair is turned round to {3, 7}.
                    pairs.push_back(other->serial_ < serial ? std::pair{other, c}
                                                            : std::pair{c, other});
                }
    }
    // Partners turn up in cell order and some pairs are found from their newer side, so the
    // promised creation order has to be made here.
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return std::pair{a.first->serial_, a.second->serial_} <
               std::pair{b.first->serial_, b.second->serial_};
    });
    return pairs;
}

// ---- Trigger contacts -----------------------------------------------------------------

PhysicsWorld::Overlaps PhysicsWorld::TriggerOverlaps() {
    Overlaps found;
    for (auto& [serial, trigger] : triggers_) {
        if (!trigger->indexed_) continue;
        const std::uint64_t stamp = nextVisitStamp_++;
        const CellRange cells = CellGrid::Cover(trigger->bounds_);
        for (int x = cells.x0; x <= cells.x1; ++x)
            for (int y = cells.y0; y <= cells.y1; ++y)
                for (BoxCollider* other : grid_.At(x, y)) {
                    if (other == trigger || other->visitStamp_ == stamp) continue;
                    other->visitStamp_ = stamp;
                    // Pieces are built of several colliders at times; a node never meets itself.
                    if (other->node() == trigger->node() ||
                        !OverlapWithArea(trigger->bounds_, other->bounds_))
                        continue;
                    const bool triggerIsOlder = serial < other->serial_;
                    BoxCollider* older = triggerIsOlder ? trigger : other;
                    BoxCollider* newer = triggerIsOlder ? other : trigger;
                    // Two triggers that overlap find each other in turn; serials 4 and 9 give the
                    // key {4, 9} both times, and the second emplace changes nothing.
                    found.emplace(PairKey{older->serial_, newer->serial_}, std::pair{older, newer});
                }
    }
    return found;
}

// The id is compared as well as the key, because the same two colliders can part and meet again
// under the same key.
bool PhysicsWorld::IsCurrent(const PairKey& key, std::uint64_t id) const {
    auto it = contacts_.find(key);
    return it != contacts_.end() && it->second.id == id;
}

void PhysicsWorld::FixedStep() {
    // Both calls may set overlapsStale_, so they come before it is tested.
    Reindex();
    RelistTriggers();
    if (overlapsStale_) {
        overlaps_ = TriggerOverlaps();
        overlapsStale_ = false;
    }
    if (overlaps_.empty() && contacts_.empty()) return;
    const Overlaps& overlaps = overlaps_;
    std::vector<PendingEvent> events;
    std::map<PairKey, Contact> current;
    // Contacts of the last step that no longer overlap end here. They are left out of the new map,
    // so contacts_ no longer holds them when their exit is sent.
    for (const auto& [key, contact] : contacts_)
        if (!overlaps.contains(key)) events.push_back({Event::Exit, key, contact});
    for (const auto& [key, pair] : overlaps) {
        auto it = contacts_.find(key);
        const bool isNew = it == contacts_.end();
        // A continuing contact keeps its id; a new pair takes the next one.
        const Contact contact =
            isNew ? Contact{pair.first, pair.second, nextContactId_++} : it->second;
        current.emplace(key, contact);
        events.push_back({isNew ? Event::Enter : Event::Stay, key, contact});
    }
    // Puts exits in among the enters and stays by key, which is creation order. Each key has one
    // event in a step.
    std::stable_sort(events.begin(), events.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.key < b.key; });
    // Replaced before any hook runs, so that a Remove called from a hook erases from the same map
    // that IsCurrent reads below.
    contacts_ = std::move(current);

    // Hooks may switch colliders off or move them; a contact ended meanwhile (its exit already
    // sent) gets no enter or stay after it.
    for (const PendingEvent& e : events)
        for (int side = 0; side < 2; ++side) {
            // Asked before each side, since the older side's hook may end the contact before the
            // newer side is told. Exits skip the test because their contacts are already out of
            // the map.
            if (e.event != Event::Exit && !IsCurrent(e.key, e.contact.id)) break;
            BoxCollider* older = e.contact.older.get();
            BoxCollider* newer = e.contact.newer.get();
            if (!older || !newer) break;
            if (side == 0)
                Notify(older, newer, e.event);
            else
                Notify(newer, older, e.event);
        }
}

void PhysicsWorld::Notify(BoxCollider* side, BoxCollider* other, Event event) {
    if (IsGoing(side->node())) return;  // a node on its way out hears nothing more
    // The components are copied into references first: a hook may add or destroy components, which
    // would upset a walk over the node's own list. One destroyed meanwhile reads as null and is
    // skipped.
    std::vector<Ref<Component>> hearers;
    for (const auto& component : side->node()->components())
        hearers.emplace_back(component.get());
    // Watches the other collider, so that once a hook destroys it the remaining hearers are not
    // handed a dead pointer.
    const Ref<BoxCollider> seen = other;
    for (const auto& ref : hearers) {
        Component* hearer = ref.get();
        if (!hearer || !hearer->IsActiveAndEnabled() || !seen) continue;
        switch (event) {
            case Event::Enter:
                hearer->OnTriggerEnter(other);
                break;
            case Event::Stay:
                hearer->OnTriggerStay(other);
                break;
            case Event::Exit:
                hearer->OnTriggerExit(other);
                break;
        }
    }
}

// ---- Physics --------------------------------------------------------------------------

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
    // The world is looked up on each call, so nothing is held from an engine that is no longer the
    // current one.
    return Engine::Current().GetSystem<PhysicsWorld>().Raycast(origin, direction, distance,
                                                               layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                            std::uint32_t layerMask) {
    return Engine::Current().GetSystem<PhysicsWorld>().RaycastAll(origin, direction, distance,
                                                                  layerMask);
}

BoxCollider* Physics::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
    return Engine::Current().GetSystem<PhysicsWorld>().OverlapPoint(point, layerMask);
}

}  // namespace sg
