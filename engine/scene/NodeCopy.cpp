// NodeCopy.cpp: copies a built node tree: nodes and components first, then their fields.
#include "engine/scene/NodeCopy.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace sg {
namespace {

struct CopiedComponent {
    const ComponentRegistry::Copier* copier;
    Component* to;
    Component* from;
};

// The copiers met so far in one copy, by where their class name lies: a tree holds few classes,
// each many times, and a class name is text that lasts as long as the program.
class KnownCopiers {
  public:
    const ComponentRegistry::Copier* Find(std::string_view name) {
        for (const auto& [known, copier] : known_)
            if (known.data() == name.data() && known.size() == name.size()) return copier;
        const auto* copier = ComponentRegistry::FindCopier(name);
        if (copier) known_.emplace_back(name, copier);
        return copier;
    }

  private:
    std::vector<std::pair<std::string_view, const ComponentRegistry::Copier*>> known_;
};

// Fills `node`, a fresh node already placed under the copy of the original's parent: it has no
// children yet, so each setter that walks its subtree touches it alone.
bool CopyNodes(Node& original, Node& node, KnownCopiers& copiers, CopiedObjects& copied,
               std::vector<CopiedComponent>& components) {
    copied.Add(&original, &node);
    node.tag = original.tag;
    node.SetLayer(original.layer());
    node.SetActive(original.activeSelf());
    node.SetLocalPosition(original.localPosition());
    node.SetLocalScale(original.localScale());
    node.SetLocalEulerAngles(original.localEulerAngles());
    node.Reserve(original.children().size(), original.components().size());
    for (const auto& component : original.components()) {
        const auto* copier = copiers.Find(component->ClassName());
        if (!copier) return false;
        Component* copy = copier->add(node);
        if (!component->enabled()) copy->SetEnabled(false);
        copied.Add(component.get(), copy);
        components.push_back({copier, copy, component.get()});
    }
    for (const auto& child : original.children()) {
        Node* copy = node.AddChild(Node::Create(child->name));
        if (!CopyNodes(*child, *copy, copiers, copied, components)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::unique_ptr<Node>>> CopyTrees(const std::vector<Node*>& originals) {
    KnownCopiers copiers;
    CopiedObjects copied;
    std::vector<CopiedComponent> components;
    std::vector<std::unique_ptr<Node>> copies;
    for (Node* original : originals) {
        auto copy = Node::Create(original->name);
        if (!CopyNodes(*original, *copy, copiers, copied, components)) return std::nullopt;
        copies.push_back(std::move(copy));
    }
    copied.Seal();
    for (const auto& c : components)
        c.copier->copyFields(*c.to, *c.from, copied);
    return copies;
}

std::unique_ptr<Node> CopyTree(Node& original) {
    auto copies = CopyTrees({&original});
    return copies ? std::move(copies->front()) : nullptr;
}

}  // namespace sg
