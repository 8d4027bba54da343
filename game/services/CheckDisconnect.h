// CheckDisconnect.h: a self-contained offline notice that freezes the game while offline.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace slidegate {

/// Lives with its scene. Without a panel it switches itself off. Destroying it sets the time
/// scale back to 1.
class CheckDisconnect : public sg::Component {
  public:
    sg::Ref<sg::Node> warningPanel;
    double checkInterval = 2;  // seconds of real time between checks

    template <class V>
    void Fields(V& v) {
        v("warningPanel", warningPanel);
        v("checkInterval", checkInterval);
    }

    void Start() override;
    void OnDestroy() override;

  private:
    sg::Routine CheckConnectionRoutine();

    // Starts true, so a device offline at the first check shows the panel at once.
    bool wasConnectedLastCheck = true;
};

}  // namespace slidegate
