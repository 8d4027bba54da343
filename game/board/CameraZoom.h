// CameraZoom.h: keeps the camera's orthographic size inside fixed bounds, easing toward the
// wanted size without overshoot.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"

namespace slidegate {

class CameraZoom : public sg::Component {
  public:
    /// The wanted orthographic size; the camera's own size when left at 0.
    float zoom = 0;
    float minZoom = 2;
    float maxZoom = 8;
    float velocity = 0;
    float smoothTime = 0.25f;
    sg::Ref<sg::Camera> cam;

    template <class V>
    void Fields(V& v) {
        v("zoom", zoom);
        v("minZoom", minZoom);
        v("maxZoom", maxZoom);
        v("smoothTime", smoothTime);
        v("cam", cam);
    }

    void Start() override;
    void Update() override;

    /// One critically damped step of `current` toward `target` over `deltaTime` seconds,
    /// `velocity` carrying the motion between steps; never passes the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime);
};

}  // namespace slidegate
