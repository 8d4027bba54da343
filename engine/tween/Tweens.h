// Tweens.h: starting tweens on nodes, rectangles, cameras and plain values, and killing them.
#pragma once

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace sg {

/// Each tween reads its start value when it first advances (the frame after this call, or
/// after its delay), ends exactly on its target, and dies silently with what it drives.
/// A null target gives an inert handle.
class Tweens {
  public:
    /// The node's world position.
    static Tween Move(Node* node, Vec3 worldTarget, double duration);
    static Tween LocalMove(Node* node, Vec3 localTarget, double duration);
    static Tween Scale(Node* node, Vec3 localScaleTarget, double duration);
    static Tween AnchorPos(RectTransform* rect, Vec2 target, double duration);
    static Tween OrthoSize(Camera* camera, float target, double duration);
    /// Feeds `setter` the values from `from` to `to`; with an `owner` it dies with the owner
    /// and belongs to the owner's node.
    static Tween Value(float from, float to, double duration, std::function<void(float)> setter,
                       Component* owner = nullptr);

    /// Kills every tween on `target` (its transform, its rectangle or camera, values owned by
    /// its components).
    static void Kill(Node* target, bool complete = false);
    /// Tweens still running.
    static int Count();
};

}  // namespace sg
