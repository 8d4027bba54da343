// Camera.cpp: finding the main camera and converting between screen and world points.
#include "engine/camera/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace sg {
namespace {

// Every camera in memory, so the main one is found without walking the scenes. Never freed:
// cameras kept in templates held by other files' statics may still go at exit.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

bool InLoadedScene(const Camera& camera) {
    Engine& engine = Engine::Current();
    const Scene* scene = camera.node()->scene();
    return scene == &engine.activeScene() || scene == &engine.persistentScene();
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    // Asked for as a level starts and on every tap: when one camera alone qualifies, it is the
    // one the walk below finds; with several, the scenes' order decides.
    Camera* only = nullptr;
    int qualifying = 0;
    for (Camera* camera : Cameras())
        if (camera->IsActiveAndEnabled() && camera->node()->tag == "MainCamera" &&
            InLoadedScene(*camera)) {
            only = camera;
            ++qualifying;
        }
    if (qualifying < 2) return only;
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
