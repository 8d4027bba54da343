// Camera.cpp: finding the main camera and converting between screen and world points.
#include "engine/camera/Camera.h"

#include "engine/core/Engine.h"

namespace sg {

Camera* Camera::main() {
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (auto& root : scene->roots()) {
            Camera* found = nullptr;
            root->Walk(
                [&](Node& n) {
                    if (found) return false;
                    if (n.tag == "MainCamera")
                        for (Camera* c : n.GetComponents<Camera>())
                            if (c->IsActiveAndEnabled()) {
                                found = c;
                                break;
                            }
                    return found == nullptr;
                },
                false);
            if (found) return found;
        }
    return nullptr;
}

float Camera::aspect() {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(Screen::height()) / (2 * orthographicSize);
}

static Vec2 ScreenCentre() {
    return {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPixels) const {
    return node()->position().xy() + (screenPixels - ScreenCentre()) / PixelsPerUnit();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return ScreenCentre() + (world - node()->position().xy()) * PixelsPerUnit();
}

}  // namespace sg
