// Prefab.h: an asset that builds a node tree (a piece, a panel) and the call that places a copy.
#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Node.h"

namespace sg {

class Prefab : public Asset {
  public:
    using Asset::Asset;

    /// A fresh, detached node tree with every field set; its components have not woken yet.
    virtual std::unique_ptr<Node> Build() const = 0;
};

/// Builds a copy of `prefab` and attaches it under `parent` (a root of the active scene when
/// `parent` is nullptr), so its Awake and OnEnable run then, with every field already set.
/// Returns the copy's root, or nullptr when the prefab built nothing.
Node* Instantiate(const Prefab& prefab, Node* parent);

}  // namespace sg
