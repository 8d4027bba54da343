// HammerInputHandler.h: the hammer booster's tap: while the level is in Hammer, a tap on a block
// strikes it off the board; the level runs again when the strike ends.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"

namespace slidegate {

class HammerInputHandler : public sg::Component {
  public:
    sg::Ref<sg::Camera> _mainCamera;

    void Start() override;
    void Update() override;

    /// What the HUD's hammer button does: spends one thunder, shows the highlights and puts
    /// the level into Hammer. False, changing nothing, with no thunder left.
    static bool ArmHammer();
};

}  // namespace slidegate
