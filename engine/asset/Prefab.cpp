// Prefab.cpp: placing a built copy of a prefab into the live scene.
#include "engine/asset/Prefab.h"

#include "engine/core/Engine.h"

namespace sg {

Node* Instantiate(const Prefab& prefab, Node* parent) {
    std::unique_ptr<Node> copy = prefab.Build();
    if (!copy) return nullptr;
    if (parent) return parent->AddChild(std::move(copy));
    return Engine::Current().activeScene().AddRoot(std::move(copy));
}

}  // namespace sg
