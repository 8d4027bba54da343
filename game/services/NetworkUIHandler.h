// NetworkUIHandler.h: the designer's no-network panel, which also freezes the game while shown.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/services/INetworkUIHandler.h"

namespace slidegate {

class NetworkUIHandler : public INetworkUIHandler {
  public:
    sg::Ref<sg::Node> noNetworkPanel;

    template <class V>
    void Fields(V& v) {
        v("noNetworkPanel", noNetworkPanel);
    }

    /// Switches the panel on and the time scale to 0, unless the panel is already on.
    void ShowNoNetworkUI() override;
    /// Switches the panel off and the time scale back to 1, if the panel is on.
    void HideNoNetworkUI() override;
};

}  // namespace slidegate
