// NodeCopy.h: a copy of a built, detached node tree, made without reading its template again.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Node.h"

namespace sg {

/// Copies `original` (a tree built from a template, never attached to a scene): each node's
/// name, tag, layer, active flag and transform, each component with its fields, references
/// within the tree pointed at the copy. The copy is detached, as a freshly built tree is.
/// nullptr when a component is of a class the registry does not know.
std::unique_ptr<Node> CopyTree(Node& original);
/// Copies several trees at once, so references from one into another point at the copies.
/// Empty when a component is of a class the registry does not know.
std::optional<std::vector<std::unique_ptr<Node>>> CopyTrees(const std::vector<Node*>& originals);

}  // namespace sg
