// DeviceReachability.h: whether this Linux device has a network: an interface other than
// loopback that is up, running and has an address.
#pragma once

struct ifaddrs;

namespace sdk {

/// Asks the device (getifaddrs); false when it cannot tell.
bool DeviceHasNetwork();
/// The rule applied to a list of interfaces as getifaddrs returns it.
bool AnyUsableInterface(const ifaddrs* interfaces);

}  // namespace sdk
