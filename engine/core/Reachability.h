// Reachability.h: whether the device reports a reachable network (no request is sent).
#pragma once

#include <functional>
#include <optional>

namespace sg {

class Reachability {
  public:
    /// The device's own report, unless an override (the headless runner's `net`) is set.
    static bool IsReachable();
    /// How the platform asks the device; without a probe the network counts as reachable.
    static void SetProbe(std::function<bool()> probe);
    static void SetOverride(std::optional<bool> reachable);
};

}  // namespace sg
