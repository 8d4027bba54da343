// DeviceNetworkChecker.cpp: the device's own report through the engine.
#include "game/services/DeviceNetworkChecker.h"

#include "engine/core/Reachability.h"

namespace slidegate {

bool DeviceNetworkChecker::HasInternetConnection() {
    return sg::Reachability::IsReachable();
}

}  // namespace slidegate
