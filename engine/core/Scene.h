// Scene.h: a loaded scene: its name, build index and root nodes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace sg {

class Node;

class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool IsLive() const { return live_; }

    /// Takes `root` into the scene; in a live scene its components wake up at once.
    Node* AddRoot(std::unique_ptr<Node> root);
    Node* CreateRoot(std::string name);
    const OwnedList<Node>& roots() const { return roots_; }
    /// First root of that name, or nullptr.
    Node* FindRoot(std::string_view name) const;

  private:
    friend class Engine;
    friend class Node;

    std::unique_ptr<Node> TakeRoot(Node* root);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    OwnedList<Node> roots_;
};

}  // namespace sg
