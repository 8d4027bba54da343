// Reachability.cpp: the network answer: an override when one is set, else the probe, else yes.
#include "engine/core/Reachability.h"

namespace sg {
namespace {
struct State {
    std::function<bool()> probe;
    std::optional<bool> override;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Reachability::IsReachable() {
    if (S().override) return *S().override;
    return S().probe ? S().probe() : true;
}

void Reachability::SetProbe(std::function<bool()> probe) {
    S().probe = std::move(probe);
}
void Reachability::SetOverride(std::optional<bool> reachable) {
    S().override = reachable;
}

}  // namespace sg
