// DeviceReachability.cpp: in the browser the device's network is the page's online state.
#include "sdk/DeviceReachability.h"

extern "C" int sg_online();

namespace sdk {

bool DeviceHasNetwork() {
    return sg_online() != 0;
}

}  // namespace sdk
