// NetworkUIHandler.cpp: the panel and the time scale move together.
#include "game/services/NetworkUIHandler.h"

#include "engine/core/Time.h"

namespace slidegate {

void NetworkUIHandler::ShowNoNetworkUI() {
    if (!noNetworkPanel || noNetworkPanel->activeSelf()) return;
    noNetworkPanel->SetActive(true);
    sg::Time::SetTimeScale(0);
}

void NetworkUIHandler::HideNoNetworkUI() {
    if (!noNetworkPanel || !noNetworkPanel->activeSelf()) return;
    noNetworkPanel->SetActive(false);
    sg::Time::SetTimeScale(1);
}

}  // namespace slidegate
