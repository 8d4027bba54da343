// Camera.h: the orthographic camera that maps between screen pixels and the world.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sg {

/// Looks straight down the z axis at the world around its node's x, y; the screen's height
/// spans twice `orthographicSize` world units and the width follows the screen's aspect.
class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;  // half the view height, world units

    template <class V>
    void Fields(V& v) {
        v("orthographicSize", orthographicSize);
    }

    /// The first active and enabled camera on a node tagged "MainCamera" in the loaded
    /// scenes, or nullptr.
    static Camera* main();

    /// Screen width over height.
    static float aspect();

    /// Screen pixels (origin bottom-left, y up) to the world point shown there, and back.
    Vec2 ScreenToWorldPoint(Vec2 screenPixels) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;

  private:
    float PixelsPerUnit() const;
};

}  // namespace sg
