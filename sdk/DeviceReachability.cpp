// DeviceReachability.cpp: the interface walk behind the engine's reachability probe.
#include "sdk/DeviceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace sdk {

// Decides whether the device has a network from the list getifaddrs allocates: DeviceHasNetwork
// fetches it, has it walked up to the first match, and frees it.
bool AnyUsableInterface(const ifaddrs* interfaces) {
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        const bool usable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
        // An entry may carry no address, so the pointer is tested first. An interface is listed
        // once per address: its AF_PACKET entry fails here and its AF_INET one passes.
        const bool addressed = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET ||
                                               i->ifa_addr->sa_family == AF_INET6);
        if (usable && addressed) return true;
    }
    return false;
}

bool DeviceHasNetwork() {
    ifaddrs* interfaces = nullptr;
    // A failed call leaves no list to free.
    if (getifaddrs(&interfaces) != 0) return false;
    const bool reachable = AnyUsableInterface(interfaces);
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace sdk
