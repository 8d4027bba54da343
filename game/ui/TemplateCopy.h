// TemplateCopy.h: copies of a node tree that a panel's template holds (a badge, a dot), built
// under a parent of the panel.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/record/Fields.h"

namespace slidegate {

/// Builds `nodeTree` (a node in the template format) as the last child of `parent`; its
/// components wake now. Errors name `source`; nullptr when nothing could be built.
sg::Node* BuildCopy(const sg::Json& nodeTree, sg::Node* parent, const std::string& source);

}  // namespace slidegate
