// CameraLerpMoveZoom.h: a developer's camera shortcut: Space glides the camera onto the
// swiped block and zooms in; ResetCamera zooms back out.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"

namespace slidegate {

class CameraLerpMoveZoom : public sg::Component {
  public:
    sg::Ref<sg::Node> target;
    float moveDuration = 1.5f;
    float zoomDuration = 1;
    sg::Ref<sg::Camera> cam;
    float zoomSize = 2.5f;
    float originalSize = 0;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("moveDuration", moveDuration);
        v("zoomDuration", zoomDuration);
        v("cam", cam);
        v("zoomSize", zoomSize);
    }

    void Start() override;
    void Update() override;
    /// Moves the camera onto the target, then zooms to `zoomSize`; nothing without a target.
    void MoveAndZoom();
    void ResetCamera();
};

}  // namespace slidegate
