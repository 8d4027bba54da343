// NodeCopy.cpp: copies a built node tree: nodes and components first, then their fields.
#include "engine/scene/NodeCopy.h"

#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace sg {
namespace {

struct CopiedComponent {
    const ComponentRegistry::Copier* copier;
    Component* to;
    Component* from;
};

std::unique_ptr<Node> CopyNodes(Node& original, CopiedObjects& copied,
                                std::vector<CopiedComponent>& components) {
    auto node = Node::Create(original.name);
    copied.Add(&original, node.get());
    node->tag = original.tag;
    node->SetLayer(original.layer());
    node->SetActive(original.activeSelf());
    node->SetLocalPosition(original.localPosition());
    node->SetLocalScale(original.localScale());
    node->SetLocalEulerAngles(original.localEulerAngles());
    node->Reserve(original.children().size(), original.components().size());
    for (const auto& component : original.components()) {
        const auto* copier = ComponentRegistry::FindCopier(component->ClassName());
        if (!copier) return nullptr;
        Component* copy = copier->add(*node);
        if (!component->enabled()) copy->SetEnabled(false);
        copied.Add(component.get(), copy);
        components.push_back({copier, copy, component.get()});
    }
    for (const auto& child : original.children()) {
        auto copy = CopyNodes(*child, copied, components);
        if (!copy) return nullptr;
        node->AddChild(std::move(copy));
    }
    return node;
}

}  // namespace

std::optional<std::vector<std::unique_ptr<Node>>> CopyTrees(const std::vector<Node*>& originals) {
    CopiedObjects copied;
    std::vector<CopiedComponent> components;
    std::vector<std::unique_ptr<Node>> copies;
    for (Node* original : originals) {
        auto copy = CopyNodes(*original, copied, components);
        if (!copy) return std::nullopt;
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
