// CheckDisconnect.cpp: the check routine and the time scale it holds at 0 while offline.
#include "game/services/CheckDisconnect.h"

#include "engine/core/Reachability.h"
#include "engine/core/Time.h"

namespace slidegate {

void CheckDisconnect::Start() {
    if (!warningPanel) {
        SetEnabled(false);
        return;
    }
    warningPanel->SetActive(false);
    StartRoutine(CheckConnectionRoutine());
}

void CheckDisconnect::OnDestroy() {
    sg::Time::SetTimeScale(1);
}

sg::Routine CheckDisconnect::CheckConnectionRoutine() {
    for (;;) {
        bool panelGone = false;
        try {
            const bool connected = sg::Reachability::IsReachable();
            if (connected != wasConnectedLastCheck) {
                wasConnectedLastCheck = connected;
                if (!warningPanel) {
                    panelGone = true;
                } else {
                    warningPanel->SetActive(!connected);
                    sg::Time::SetTimeScale(connected ? 1 : 0);
                }
            }
        } catch (...) {
            // A failed check changes nothing; the next one runs as scheduled.
        }
        if (panelGone) co_return;
        co_await sg::WaitRealSeconds{checkInterval};
    }
}

}  // namespace slidegate
