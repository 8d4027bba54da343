// TimedNotice.cpp: each showing of the notice starts its own wait in game time.
#include "game/ui/TimedNotice.h"

#include "engine/core/Node.h"

namespace slidegate {

void TimedNotice::OnEnable() {
    StopAllRoutines();
    StartRoutine(HideLater());
}

sg::Routine TimedNotice::HideLater() {
    co_await sg::WaitSeconds{seconds};
    node()->SetActive(false);
}

}  // namespace slidegate
