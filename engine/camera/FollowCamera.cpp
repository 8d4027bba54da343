// FollowCamera.cpp: following the target after every frame's movement, and framing areas.
#include "engine/camera/FollowCamera.h"

#include <algorithm>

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
    eye->SetPosition({at.x, at.y, eye->position().z});
}

void FollowCamera::FrameSize(float width, float height, float margin) {
    Camera* camera = ResolveCamera();
    if (!camera) return;
    const float framedWidth = width + 2 * margin;
    const float framedHeight = height + 2 * margin;
    // Half the height that shows all of it: the height itself, or the width seen through the
    // screen's aspect, whichever needs more.
    camera->orthographicSize = std::max(framedHeight, framedWidth / Camera::aspect()) / 2;
}

}  // namespace sg
