// INetworkUIHandler.h: the offline notice NetworkCheckManager shows and hides.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

/// A display is a scene component, so the manager's handle to it reads empty once it is gone.
class INetworkUIHandler : public sg::Component {
  public:
    virtual void ShowNoNetworkUI() = 0;
    virtual void HideNoNetworkUI() = 0;
};

}  // namespace slidegate
