// TemplateCopy.cpp
#include "game/ui/TemplateCopy.h"

#include "engine/core/Log.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/ui/RectTransform.h"

namespace slidegate {

// Builds a JSON node tree and hangs it under a parent, giving null when the parent is missing, the
// tree is not an object or the build yields nothing.
sg::Node* BuildCopy(const sg::Json& nodeTree, sg::Node* parent, const std::string& source) {
    if (!parent || !nodeTree.is_object()) return nullptr;
    std::vector<std::string> errors;
    auto built = sg::NodeTemplate::FromJson(nodeTree, source)->BuildOne(&errors);
    // Logged errors do not end the call; only a missing result does.
    for (const auto& error : errors)
        sg::Log::Error(error);
    if (!built) return nullptr;
    // The parent takes ownership; callers get a borrowed pointer.
    sg::Node* copy = parent->AddChild(std::move(built));
    return copy;
}

}  // namespace slidegate
