// FollowCamera.h: a camera rig that keeps a target in the middle of the view and frames areas.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace sg {

class FollowCamera : public Component {
  public:
    Ref<Node> follow;          // the camera's x, y follow this node's world position
    Ref<Node> lookAt;          // what the rig looks at; a straight orthographic view never turns
    Ref<Camera> targetCamera;  // empty: the Camera on this node, else Camera::main()

    template <class V>
    void Fields(V& v) {
        v("follow", follow);
        v("lookAt", lookAt);
        v("targetCamera", targetCamera);
    }

    void Follow(Node* target) { follow = target; }
    void LookAt(Node* target) { lookAt = target; }

    /// Sets the camera's size so a width x height world rectangle, with `margin` world units
    /// on every side, fits the screen. Does nothing without a camera.
    void FrameSize(float width, float height, float margin);

    void LateUpdate() override;

  private:
    Camera* ResolveCamera() const;
};

}  // namespace sg
