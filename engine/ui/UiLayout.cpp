// UiLayout.cpp: laying out the interface trees from their canvases down.
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace sg {
namespace {

/// Canvas units to screen pixels: p * scale + offset, per axis.
struct Frame {
    Vec2 scale{1, 1};
    Vec2 offset;
    Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
};

Rect Apply(const Frame& f, Rect r) {
    const Vec2 a = f.Apply({r.x, r.y});
    const Vec2 b = f.Apply({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void LayOut(Node& node, Rect parentRect, const Frame& parentFrame, std::vector<UiItem>& out) {
    if (!node.activeSelf()) return;
    const auto* rt = node.GetComponent<RectTransform>();
    const Rect local = rt ? rt->RectIn(parentRect) : parentRect;
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 at{local.x + local.width * pivot.x, local.y + local.height * pivot.y};
    const Vec3 s = node.localScale();
    // Scaling about the pivot: p -> at + (p - at) * s, then the parent's frame.
    Frame frame;
    frame.scale = {parentFrame.scale.x * s.x, parentFrame.scale.y * s.y};
    frame.offset = parentFrame.Apply({at.x * (1 - s.x), at.y * (1 - s.y)});
    out.push_back({&node, Apply(frame, local), std::abs(frame.scale.y)});
    for (const auto& child : node.children())
        LayOut(*child, local, frame, out);
}

struct Root {
    Node* node;
    int order;
};

/// Where a node stands in the running scenes' trees, compared as the scenes are walked: the
/// scene, then the sibling index of each node from its root down. Empty when it is in neither.
std::vector<int> PlaceOf(const Node& node, const Scene* const (&scenes)[2]) {
    std::vector<int> place;
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->parent() && !n->scene()) return {};
        const int index = n->SiblingIndex();
        if (index < 0) return {};
        place.push_back(index);
    }
    const auto scene = std::find(std::begin(scenes), std::end(scenes), node.scene());
    if (scene == std::end(scenes)) return {};
    place.push_back(static_cast<int>(scene - std::begin(scenes)));
    std::reverse(place.begin(), place.end());
    return place;
}

/// A node's first canvas, when that one is enabled: the root of an interface tree.
bool IsTreeRoot(const Node& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    return canvas && canvas->enabled();
}

/// The interface trees' roots, in the order the scenes' trees are walked: each enabled canvas
/// (the first on its node) on an active node with no such canvas above it, as a canvas inside
/// a canvas is part of the outer tree.
std::vector<Root> FindCanvases(const Scene* const (&scenes)[2]) {
    std::vector<std::pair<std::vector<int>, Root>> found;
    for (Canvas* canvas : Canvas::All()) {
        Node* node = canvas->node();
        if (!node || node->scene() == nullptr || !node->activeInHierarchy() ||
            node->GetComponent<Canvas>() != canvas || !canvas->enabled())
            continue;
        bool inner = false;
        for (const Node* up = node->parent(); up && !inner; up = up->parent())
            inner = IsTreeRoot(*up);
        if (inner) continue;
        std::vector<int> place = PlaceOf(*node, scenes);
        if (!place.empty()) found.push_back({std::move(place), {node, canvas->sortingOrder}});
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Root> roots;
    for (const auto& f : found)
        roots.push_back(f.second);
    return roots;
}

}  // namespace

std::vector<UiItem> LayOutInterface(Vec2 screenPixels) {
    std::vector<UiItem> items;
    LayOutInterface(screenPixels, items);
    return items;
}

void LayOutInterface(Vec2 screenPixels, std::vector<UiItem>& items) {
    items.clear();
    Engine& engine = Engine::Current();
    const Scene* const scenes[2] = {&engine.activeScene(), &engine.persistentScene()};
    std::vector<Root> roots = FindCanvases(scenes);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root& a, const Root& b) { return a.order < b.order; });

    for (const Root& root : roots) {
        const auto* scaler = root.node->GetComponent<CanvasScaler>();
        const float factor = scaler ? scaler->ScaleFactor(screenPixels) : 1;
        const Rect canvasRect{0, 0, screenPixels.x / factor, screenPixels.y / factor};
        Frame frame;
        frame.scale = {factor, factor};
        items.push_back({root.node, Apply(frame, canvasRect), factor});
        for (const auto& child : root.node->children())
            LayOut(*child, canvasRect, frame, items);
    }
}

const UiItem* HitTest(const std::vector<UiItem>& items, Vec2 p) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const Rect& r = it->rect;
        if (p.x < r.x || p.y < r.y || p.x > r.x + r.width || p.y > r.y + r.height) continue;
        for (Graphic* g : it->node->GetComponents<Graphic>())
            if (g->raycastTarget && g->enabled()) return &*it;
    }
    return nullptr;
}

}  // namespace sg
