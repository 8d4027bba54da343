// FollowCamera.cpp: following the target after every frame's movement, and framing areas.
#include "engine/camera/FollowCamera.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace sg {
namespace {

/// Two insets along one axis that would leave less than half of `extent` shrink in proportion.
void GiveWay(float& low, float& high, float extent) {
    if (low + high <= extent / 2) return;
    const float share = extent / 2 / (low + high);
    low *= share;
    high *= share;
}

}  // namespace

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

void FollowCamera::FrameSize(float width, float height, float margin, FrameInsets insets) {
    Camera* camera = ResolveCamera();
    if (!camera) return;
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    float left = std::max(0.0f, insets.left), right = std::max(0.0f, insets.right);
    float bottom = std::max(0.0f, insets.bottom), top = std::max(0.0f, insets.top);
    GiveWay(left, right, screenWidth);
    GiveWay(bottom, top, screenHeight);
    // The shares of the screen's width and height the rectangle may take.
    const float across = screenWidth > 0 ? (screenWidth - left - right) / screenWidth : 1;
    const float band = screenHeight > 0 ? (screenHeight - bottom - top) / screenHeight : 1;
    const float framedWidth = width + 2 * margin;
    const float framedHeight = height + 2 * margin;
    // Half the height that shows all of it: its height through the band's share, or its width
    // seen through the screen's aspect and the share of the width, whichever needs more.
    camera->orthographicSize =
        std::max(framedHeight / band, framedWidth / (Camera::aspect() * across)) / 2;
    // The free area's middle lies (left - right) / 2 pixels right of the screen's middle and
    // (bottom - top) / 2 above it: the camera sits that far the other way from the followed
    // position, in world units.
    const float worldPerPixel = screenHeight > 0 ? 2 * camera->orthographicSize / screenHeight : 0;
    offset = {(right - left) / 2 * worldPerPixel, (top - bottom) / 2 * worldPerPixel};
}

}  // namespace sg
