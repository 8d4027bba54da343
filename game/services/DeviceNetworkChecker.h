// DeviceNetworkChecker.h: online when the device reports a reachable network (no request sent).
#pragma once

#include "game/services/INetworkChecker.h"

namespace slidegate {

class DeviceNetworkChecker final : public INetworkChecker {
  public:
    /// True when the device reports a network by mobile data or local network.
    bool HasInternetConnection() override;
};

}  // namespace slidegate
