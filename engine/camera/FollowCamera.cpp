// FollowCamera.cpp: following the target after every frame's movement, and framing areas.
#include "engine/camera/FollowCamera.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace sg {

Camera* FollowCamera::ResolveCamera() const {
    if (Camera* camera = targetCamera.get()) return camera;
    if (Camera* own = node()->GetComponent<Camera>()) return own;
    return Camera::main();
}

void FollowCamera::LateUpdate() {
    Node* target = follow.get();
    Camera* camera = ResolveCamera();
    if (!target || !camera) return;
    const Vec3 at = target->position();
    Node* eye = camera->node();
    eye->SetPosition({at.x + offset.x, at.y + offset.y, eye->position().z});
}

void FollowCamera::FrameSize(float width, float height, float margin, float bottomInset,
                             float topInset) {
    Camera* camera = ResolveCamera();
    if (!camera) return;
    const float screenHeight = static_cast<float>(Screen::height());
    float bottom = std::max(0.0f, bottomInset), top = std::max(0.0f, topInset);
    if (bottom + top > screenHeight / 2) {
        const float giveWay = screenHeight / 2 / (bottom + top);
        bottom *= giveWay;
        top *= giveWay;
    }
    // The share of the screen's height the rectangle may take.
    const float band = screenHeight > 0 ? (screenHeight - bottom - top) / screenHeight : 1;
    const float framedWidth = width + 2 * margin;
    const float framedHeight = height + 2 * margin;
    // Half the height that shows all of it: its height through the band's share, or its width
    // seen through the screen's aspect, whichever needs more.
    camera->orthographicSize = std::max(framedHeight / band, framedWidth / Camera::aspect()) / 2;
    // The band's middle lies (bottom - top) / 2 pixels above the screen's middle: the camera
    // sits that far below the followed position, in world units.
    const float worldPerPixel = screenHeight > 0 ? 2 * camera->orthographicSize / screenHeight : 0;
    offset = {0, (top - bottom) / 2 * worldPerPixel};
}

}  // namespace sg
