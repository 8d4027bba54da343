// FacebookManager.h: the social-login stub; nothing in the game calls it.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

/// Kept across scene loads.
class FacebookManager : public sg::Component {
  public:
    /// The login overlay's hide callback: the game runs while it is shown, freezes otherwise.
    void OnHide(bool isGameShown);
    /// Does nothing.
    void Authenticate(bool showLoading);

    void Awake() override;
};

}  // namespace slidegate
