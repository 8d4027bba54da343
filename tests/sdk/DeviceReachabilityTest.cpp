// The device's network report: which interfaces count, and the probe Setup installs.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <vector>

#include "engine/core/Reachability.h"
#include "sdk/DeviceReachability.h"
#include "sdk/Setup.h"

namespace {

// Checks that a list of network interfaces is judged usable or not by flags and address family,
// and that Setup connects the device probe to the engine. Table rows hold made-up interfaces,
// which Usable turns into the linked ifaddrs list the SDK function takes. The Setup test reads the
// machine's real network state instead.
struct Interface {
    unsigned flags;
    int family;  // AF_UNSPEC: no address
};

bool Usable(const std::vector<Interface>& list) {
    // Both vectors get their full size up front because the nodes keep raw pointers into them;
    // growing either in the loop could leave those dangling. With two interfaces, node 0 links to
    // node 1 and node 1 ends the list with null.
    std::vector<sockaddr> addresses(list.size());
    std::vector<ifaddrs> nodes(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        addresses[i].sa_family = static_cast<sa_family_t>(list[i].family);
        nodes[i] = {};
        nodes[i].ifa_flags = list[i].flags;
        nodes[i].ifa_addr = list[i].family == AF_UNSPEC ? nullptr : &addresses[i];
        nodes[i].ifa_next = i + 1 < list.size() ? &nodes[i + 1] : nullptr;
    }
    return sdk::AnyUsableInterface(list.empty() ? nullptr : nodes.data());
}

}  // namespace

TEST(DeviceReachabilityTest, OnlyAnInterfaceOtherThanLoopbackUpRunningAndAddressedCounts) {
    const unsigned live = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        bool reachable;
    };
    const std::vector<Case> cases = {
        {"no interfaces", {}, false},
        {"loopback only", {{live | IFF_LOOPBACK, AF_INET}}, false},
        {"up but not running", {{IFF_UP, AF_INET}}, false},
        {"running but down", {{IFF_RUNNING, AF_INET}}, false},
        {"no address", {{live, AF_UNSPEC}}, false},
        {"a link-layer address only", {{live, AF_PACKET}}, false},
        {"IPv4", {{live, AF_INET}}, true},
        {"IPv6 after loopback", {{live | IFF_LOOPBACK, AF_INET}, {live, AF_INET6}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Usable(c.interfaces), c.reachable) << c.what;
}

TEST(DeviceReachabilityTest, SetupInstallsTheDeviceProbeAndTheOverrideWinsOverIt) {
    sdk::Setup({});
    EXPECT_EQ(sg::Reachability::IsReachable(), sdk::DeviceHasNetwork());
    // The opposite of the real state, so the check tells override from probe whether or not the
    // machine is online.
    sg::Reachability::SetOverride(!sdk::DeviceHasNetwork());
    EXPECT_EQ(sg::Reachability::IsReachable(), !sdk::DeviceHasNetwork());
    sg::Reachability::SetOverride(std::nullopt);
    sdk::Shutdown();
    EXPECT_TRUE(sg::Reachability::IsReachable());  // no probe: reachable
}

TEST(DeviceReachabilityTest, TheDefaultServerIsTheAssetsFileAsAFileUrl) {
    // The space becomes %20, and the path's own leading slash is the third one after "file:".
    EXPECT_EQ(sdk::DefaultRemoteConfigUrl("/opt/slide gate/assets"),
              "file:///opt/slide%20gate/assets/Config/RemoteServer.json");
}
