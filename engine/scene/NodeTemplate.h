// NodeTemplate.h: node trees described as JSON (scenes, panel templates), built into nodes.
//
//   { "name": "LevelMananger", "tag": "", "layer": "Default", "active": true,
//     "position": {"x": 0, "y": 0, "z": 0}, "scale": {"x": 1, "y": 1, "z": 1},
//     "components": { "LevelMananger": { "centerPoint": "LevelMananger/CenterPoint" } },
//     "children": [ { "name": "CenterPoint" } ] }
//
// A scene file is { "nodes": [ ...roots... ] }. References are paths from a root's name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/record/Fields.h"
#include "engine/scene/NodeCopy.h"

namespace sg {

class NodeTemplate {
  public:
    /// Reads a scene or template file; on failure returns nullptr and fills `errors`.
    static std::unique_ptr<NodeTemplate> FromFile(const std::string& file,
                                                  std::vector<std::string>& errors);
    static std::unique_ptr<NodeTemplate> FromJson(Json json, std::string source);

    const std::string& source() const { return source_; }

    /// Builds every root into `scene` (not yet live: they wake when the scene does). Errors
    /// (unknown components, bad fields, missing references) are logged; what can be built is.
    /// The roots are built once and kept apart; each call adds a copy of them, as a scene
    /// loaded again (a restart) costs far less copied than built from the JSON.
    void BuildInto(Scene& scene) const;
    /// Builds the first root as a detached node tree. Errors are logged, or handed to `errors`
    /// when it is given.
    std::unique_ptr<Node> BuildOne(std::vector<std::string>* errors = nullptr) const;

  private:
    NodeTemplate(Json json, std::string source)
        : json_(std::move(json)), source_(std::move(source)) {}
    std::vector<std::unique_ptr<Node>> BuildRoots(std::vector<std::string>* errors) const;

    Json json_;
    std::string source_;
    // The roots as first built, never attached to a scene, the errors of building them, and
    // how to copy them (empty when they cannot be copied: each load builds them again).
    mutable bool built_ = false;
    mutable std::vector<std::unique_ptr<Node>> roots_;
    mutable std::vector<std::string> errors_;
    mutable std::optional<TreeCopyPlan> plan_;
};

}  // namespace sg
