// NodeCopy.cpp: copies a built node tree from a plan: nodes and components first, then fields.
#include "engine/scene/NodeCopy.h"

#include <algorithm>
#include <string_view>

namespace sg {
namespace {

// The copiers met so far in one plan, by where their class name lies: a tree holds few
// classes, each many times, and a class name is text that lasts as long as the program.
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

}  // namespace

std::optional<TreeCopyPlan> TreeCopyPlan::Make(const std::vector<Node*>& originals) {
    TreeCopyPlan plan;
    for (Node* original : originals)
        plan.Plan(*original, -1);
    KnownCopiers copiers;
    for (auto& component : plan.components_) {
        component.copier = copiers.Find(component.original->ClassName());
        if (!component.copier) return std::nullopt;
        component.fields = plan.fieldAddresses_.size();
        component.copier->addFieldAddresses(*component.original, plan.fieldAddresses_);
    }
    const std::size_t nodeCount = plan.nodes_.size();
    plan.places_.reserve(nodeCount + plan.components_.size());
    for (std::size_t i = 0; i < nodeCount; ++i)
        plan.places_.emplace_back(plan.nodes_[i].original, i);
    for (std::size_t i = 0; i < plan.components_.size(); ++i)
        plan.places_.emplace_back(plan.components_[i].original, nodeCount + i);
    std::sort(plan.places_.begin(), plan.places_.end());
    return plan;
}

void TreeCopyPlan::Plan(Node& original, int parent) {
    const std::size_t place = nodes_.size();
    nodes_.push_back({&original, parent});
    for (const auto& component : original.components())
        components_.push_back({nullptr, component.get(), place, 0});
    for (const auto& child : original.children())
        Plan(*child, static_cast<int>(place));
}

std::vector<std::unique_ptr<Node>> TreeCopyPlan::Copy() const {
    // The copies' table is kept for the next copy (the HUD's has hundreds of entries); a copy
    // made while another is under way finds it taken and makes its own.
    thread_local std::vector<Object*> spare;
    std::vector<Object*> copies = std::move(spare);
    copies.assign(nodes_.size() + components_.size(), nullptr);
    std::vector<std::unique_ptr<Node>> roots;
    std::size_t next = 0;  // the next component to make
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Node& original = *nodes_[i].original;
        // Each node is placed under its parent's copy before it is filled: it has no children
        // yet, so each setter that walks its subtree touches it alone.
        Node* node;
        if (nodes_[i].parent < 0) {
            roots.push_back(Node::Create(original.name));
            node = roots.back().get();
        } else {
            node =
                static_cast<Node*>(copies[nodes_[i].parent])->AddChild(Node::Create(original.name));
        }
        copies[i] = node;
        node->TakeStateOf(original);
        node->Reserve(original.children().size(), original.components().size());
        for (; next < components_.size() && components_[next].node == i; ++next) {
            Component* copy = components_[next].copier->add(*node);
            if (!components_[next].original->enabled()) copy->SetEnabled(false);
            copies[nodes_.size() + next] = copy;
        }
    }
    const CopiedObjects copied(places_, copies);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const PlannedComponent& c = components_[i];
        c.copier->copyFields(*static_cast<Component*>(copies[nodes_.size() + i]),
                             fieldAddresses_.data() + c.fields, copied);
    }
    spare = std::move(copies);
    return roots;
}

}  // namespace sg
