// CameraZoom.cpp
#include "game/board/CameraZoom.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace slidegate {

// Eases the camera's orthographic size toward the wanted one every frame, carrying velocity
// between steps. The wanted size is clamped first and written back, so with the default bounds a
// zoom of 10 becomes 8.
void CameraZoom::Start() {
    if (zoom == 0 && cam) zoom = cam->orthographicSize;
}

void CameraZoom::Update() {
    if (!cam) return;
    zoom = std::clamp(zoom, minZoom, maxZoom);
    cam->orthographicSize = SmoothDamp(cam->orthographicSize, zoom, velocity, smoothTime,
                                       static_cast<float>(sg::Time::deltaTime()));
}

float CameraZoom::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step reaches or passes the target: from 5 toward 3, an output of 2.9 snaps to
    // 3.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace slidegate
