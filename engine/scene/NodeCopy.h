// NodeCopy.h: copies of built, detached node trees, made without reading their template again.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/scene/ComponentRegistry.h"

namespace sg {

/// How to copy a fixed set of trees built from a template and never attached to a scene (a
/// scene's roots, a panel), worked out once for the many copies made of them: the nodes in
/// the order they are made, each component's class and where its fields lie, and where each
/// original's copy goes. A copy has each node's name, tag, layer, active flag and transform,
/// each component with its fields, references within the trees pointed at the copies; it is
/// detached, as a freshly built tree is. The trees must keep their nodes and components for
/// as long as the plan is used (their fields are read at each copy).
class TreeCopyPlan {
  public:
    /// Empty when a component is of a class the registry does not know.
    static std::optional<TreeCopyPlan> Make(const std::vector<Node*>& originals);
    std::vector<std::unique_ptr<Node>> Copy() const;

  private:
    struct PlannedNode {
        Node* original;
        int parent;  // its place in the list, or -1 for a root
    };
    struct PlannedComponent {
        const ComponentRegistry::Copier* copier;
        Component* original;
        std::size_t node;    // its node's place in the list
        std::size_t fields;  // its first field address
    };
    void Plan(Node& original, int parent);

    std::vector<PlannedNode> nodes_;  // parents before their children, as they are built
    std::vector<PlannedComponent> components_;
    std::vector<void*> fieldAddresses_;
    // Each original and where its copy goes: nodes first, then components.
    CopiedObjects::Places places_;
};

}  // namespace sg
