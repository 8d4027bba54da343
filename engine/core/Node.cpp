// Node.cpp: hierarchy, active state and the transform of scene nodes.
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace sg {

// Keeps a tree of nodes in which a parent owns its children and a scene owns the parentless ones
// it holds. Two results are cached per node: the effective active flag, refreshed downward at once
// when it changes, and the world transform, only marked dirty downward and recomputed when
// somebody asks. Changes to the tree fix the links, scene and flags first and tell the engine
// last, and only for live nodes, so the engine meets a consistent tree.
Node::Node(std::string name_) : name(std::move(name_)) {}

Node::~Node() {
    // Components go before children, so a component never outlives the nodes it may hold.
    components_.clear();
    children_.clear();
}

std::unique_ptr<Node> Node::Create(std::string nodeName) {
    return std::unique_ptr<Node>(new Node(std::move(nodeName)));
}

void Node::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    MarkTransformDirty();  // listeners (colliders) re-read their layer too
}

Node* Node::CreateChild(std::string childName) {
    return AddChild(Create(std::move(childName)));
}

// The child must not be null. The raw pointer is taken first because the move into the list
// empties the owner.
Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->parent_ = this;
    raw->SetSceneRecursive(scene_);
    raw->RefreshActiveInHierarchy();
    children_.push_back(std::move(child));
    raw->MarkTransformDirty();
    if (live_) Engine::Current().Awaken(raw);
    return raw;
}

// Hands ownership to the caller, or null when no owner holds the node. scene_ is left as it was,
// which SetParent relies on to make the node a root of the same scene.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
        if (it == siblings.end()) return nullptr;
        // Moved out before the erase; erasing a slot that still owned the node would delete it.
        auto owned = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        RefreshActiveInHierarchy();
        return owned;
    }
    return scene_ ? scene_->TakeRoot(this) : nullptr;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Node* n = newParent; n; n = n->parent_)
        if (n == this) return;  // refuse to parent a node under itself
    // Read before detaching, since losing the old parent changes all three values.
    const bool wasActive = activeInHierarchy();
    const Vec3 world = position();
    const Vec2 worldScale = lossyScale();
    auto owned = DetachFromParent();
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        SetSceneRecursive(newParent->scene_);
        RefreshActiveInHierarchy();
        newParent->children_.push_back(std::move(owned));
    } else if (scene_) {
        scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(world);
        // The local scale is the world scale divided by the parent's: world 2 under a parent of 4
        // gives 0.5. A parent scale of 0 cannot be divided by, so the world scale is used as it
        // is.
        const Vec2 parentScale = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        localScale_.x = parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x;
        localScale_.y = parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y;
    }
    MarkTransformDirty();
    if (live_) {
        // Only a real change of the effective state reaches the engine; a move between two active
        // parents calls neither.
        const bool isActive = activeInHierarchy();
        if (wasActive && !isActive) Engine::Current().Deactivate(this);
        if (!wasActive && isActive) Engine::Current().Activate(this);
    }
}

Node* Node::Find(std::string_view childName) const {
    for (auto& c : children_)
        if (!c->destroyPending_ && c->name == childName) return c.get();
    return nullptr;
}

// Takes one name per round: "a/b" looks up a, then b within it. An empty path gives this node
// itself, and a missing name ends the loop with null.
Node* Node::FindPath(std::string_view path) const {
    const Node* current = this;
    while (current && !path.empty()) {
        auto slash = path.find('/');
        current = current->Find(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view nodeName) {
    Node* found = nullptr;
    // Returning false only skips a node's children, so the walk still reaches later siblings; the
    // check on found turns them away and keeps the first match.
    Walk([&](Node& n) {
        if (found) return false;
        if (n.name == nodeName && !n.destroyPending_) found = &n;
        return found == nullptr;
    });
    return found;
}

int Node::SiblingIndex() const {
    // A node without a parent is looked up among its scene's roots, so it needs one or the other.
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    list.push_back(std::move(owned));
}

void Node::SetAsFirstSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    if (it == list.end()) return;
    // Shifts the earlier siblings back by one and keeps their order: A B C D with C chosen becomes
    // C A B D.
    std::rotate(list.begin(), it, it + 1);
}

Scene* Node::scene() const {
    return scene_;
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void Node::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = active;
    for (auto& c : children_)
        c->RefreshActiveInHierarchy();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent the effective state stays off whichever way the own flag goes, so
    // the engine has nothing to hear.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    if (!live_ || !parentActive) return;
    if (active)
        Engine::Current().Activate(this);
    else
        Engine::Current().Deactivate(this);
}

void Node::TakeStateOf(const Node& original) {
    tag = original.tag;
    layer_ = original.layer_;
    localPosition_ = original.localPosition_;
    localScale_ = original.localScale_;
    localEuler_ = original.localEuler_;
    worldDirty_ = true;
    // With equal own flags the effective flag of the parentless new node is already right.
    if (activeSelf_ == original.activeSelf_) return;
    activeSelf_ = original.activeSelf_;
    RefreshActiveInHierarchy();
}

void Node::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkTransformDirty();
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    MarkTransformDirty();
}

// A clean flag can be relied on because each transform change marks the whole subtree. The matrix
// columns (a, c) and (b, d) are the images of the local x and y axes.
void Node::UpdateWorld() const {
    if (!worldDirty_) return;
    // Rotation about the view axis, and half turns about x or y as mirrors.
    // Most nodes are not turned: a zero angle has a cosine of exactly 1 and a sine of itself
    // (its sign included), so it needs no trigonometry.
    const float rad = localEuler_.z * std::numbers::pi_v<float> / 180.f;
    const float cz = rad == 0 ? 1.f : std::cos(rad), sz = rad == 0 ? rad : std::sin(rad);
    const auto mirror = [](float degrees) {
        return degrees != 0 && std::cos(degrees * std::numbers::pi_v<float> / 180.f) < 0 ? -1.f
                                                                                         : 1.f;
    };
    // A turn about y flips x, and one about x flips y. Only the sign of the cosine counts: 180
    // degrees gives -1, while 60 gives 1 with no foreshortening.
    const float mirrorX = mirror(localEuler_.y), mirrorY = mirror(localEuler_.x);
    const float sx = localScale_.x * mirrorX, sy = localScale_.y * mirrorY;
    // Local map: rotate(scale(p)) + position.
    float la = cz * sx, lb = -sz * sy, lc = sz * sx, ld = cz * sy;
    if (parent_) {
        // The parent must be current before its matrix is used; the recursion climbs until it
        // meets a clean ancestor.
        parent_->UpdateWorld();
        const Node& p = *parent_;
        a_ = p.a_ * la + p.b_ * lc;
        b_ = p.a_ * lb + p.b_ * ld;
        c_ = p.c_ * la + p.d_ * lc;
        d_ = p.c_ * lb + p.d_ * ld;
        // The offset passes through the parent's map only: local x 3 under an unrotated parent at
        // 10 with scale 2 lands at 16. Depth is simply added, never scaled.
        tx_ = p.a_ * localPosition_.x + p.b_ * localPosition_.y + p.tx_;
        ty_ = p.c_ * localPosition_.x + p.d_ * localPosition_.y + p.ty_;
        tz_ = p.tz_ + localPosition_.z;
    } else {
        a_ = la, b_ = lb, c_ = lc, d_ = ld;
        tx_ = localPosition_.x, ty_ = localPosition_.y, tz_ = localPosition_.z;
    }
    worldDirty_ = false;
}

Vec3 Node::position() const {
    UpdateWorld();
    return {tx_, ty_, tz_};
}

void Node::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    // Undoes what UpdateWorld composes: x and y go through the parent's inverse, z by subtraction.
    Vec2 local = parent_->InverseTransformPoint(world.xy());
    SetLocalPosition({local.x, local.y, world.z - parent_->position().z});
}

Vec2 Node::lossyScale() const {
    UpdateWorld();
    const float sx = std::sqrt(a_ * a_ + c_ * c_);
    const float sy = std::sqrt(b_ * b_ + d_ * d_);
    // Column lengths lose the sign. A negative determinant tells that one axis is mirrored but not
    // which, so x carries the minus; two mirrors cancel out.
    const float det = a_ * d_ - b_ * c_;
    return {det < 0 ? -sx : sx, sy};
}

float Node::worldRotationZ() const {
    UpdateWorld();
    return std::atan2(c_, a_) * 180.f / std::numbers::pi_v<float>;
}

Vec2 Node::TransformPoint(Vec2 p) const {
    UpdateWorld();
    return {a_ * p.x + b_ * p.y + tx_, c_ * p.x + d_ * p.y + ty_};
}

Vec2 Node::InverseTransformPoint(Vec2 w) const {
    UpdateWorld();
    const float det = a_ * d_ - b_ * c_;
    // A map flattened by a zero scale has no inverse, so the local origin is returned instead of
    // dividing by zero.
    if (det == 0) return {0, 0};
    const float x = w.x - tx_, y = w.y - ty_;
    return {(d_ * x - b_ * y) / det, (-c_ * x + a_ * y) / det};
}

// Ids count up from 1 and are not reused within a node, so removing an old id cannot hit a newer
// listener.
int Node::AddTransformListener(std::function<void()> listener) {
    int id = nextListenerId_++;
    transformListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Node::RemoveTransformListener(int id) {
    std::erase_if(transformListeners_, [id](const auto& l) { return l.first == id; });
}

void Node::MarkTransformDirty() {
    // Set before the listeners run, so one that asks for this node's position gets the new value.
    // A listener must not add or remove listeners here, as the loop runs over the list itself.
    worldDirty_ = true;
    for (auto& [id, listener] : transformListeners_)
        listener();
    for (auto& c : children_)
        c->MarkTransformDirty();
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void Node::Attach(std::unique_ptr<Component> component, std::string_view className, unsigned phases,
                  bool hasStart) {
    // The component's fields are filled in before the engine sees it. On a node that is not live,
    // the engine is not called here.
    Component* raw = component.get();
    raw->node_ = this;
    raw->className_ = className;
    raw->phases_ = phases;
    raw->hasStart_ = hasStart;
    components_.push_back(std::move(component));
    if (live_) Engine::Current().AttachLive(raw);
}

void Node::Walk(const std::function<bool(Node&)>& visit, bool includeInactive) {
    // Tests the node's own flag at each level, so one inactive node cuts off its whole subtree.
    if (!includeInactive && !activeSelf_) return;
    if (!visit(*this)) return;
    // Children may be added while walking; index rather than iterate.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->Walk(visit, includeInactive);
}

}  // namespace sg
