// FacebookManager.h: the social-login stand-in; nothing in the game calls it and no login
// service is started.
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
