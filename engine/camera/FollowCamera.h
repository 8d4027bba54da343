// FollowCamera.h: a camera rig that keeps a target in the middle of the view and frames areas.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace sg {

/// Screen pixels kept free along each edge when a rectangle is framed (what a HUD covers).
struct FrameInsets {
    float left = 0, right = 0, bottom = 0, top = 0;
};

class FollowCamera : public Component {
  public:
    Ref<Node> follow;          // the camera's x, y follow this node's world position
    Ref<Node> lookAt;          // what the rig looks at; a straight orthographic view never turns
    Ref<Camera> targetCamera;  // empty: the Camera on this node, else Camera::main()
    Vec2 offset;               // world units from the followed position to the camera's

    template <class V>
    void Fields(V& v) {
        v("follow", follow);
        v("lookAt", lookAt);
        v("targetCamera", targetCamera);
    }

    void Follow(Node* target) { follow = target; }
    void LookAt(Node* target) { lookAt = target; }

    /// Sets the camera's size so a width x height world rectangle, with `margin` world units
    /// on every side, fits the screen less the insets along its edges, and sets `offset` so the
    /// followed position sits in the middle of what is left. The insets leave the rectangle at
    /// least half the screen's width and half its height, giving way in proportion past that.
    /// Does nothing without a camera.
    void FrameSize(float width, float height, float margin, FrameInsets insets = {});

    void LateUpdate() override;

  private:
    Camera* ResolveCamera() const;
};

}  // namespace sg
