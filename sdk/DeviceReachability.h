// DeviceReachability.h: whether this Linux device reports a network (getifaddrs).
#pragma once

struct ifaddrs;

namespace sdk {

/// True when an interface other than loopback is up, running and has an IPv4 or IPv6
/// address; false when the device cannot tell.
bool DeviceHasNetwork();
/// The rule applied to a list of interfaces as getifaddrs returns it.
bool AnyUsableInterface(const ifaddrs* interfaces);

}  // namespace sdk
