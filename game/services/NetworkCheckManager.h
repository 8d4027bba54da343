// NetworkCheckManager.h: polls the network and tells its display when it comes and goes.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/services/INetworkChecker.h"
#include "game/services/INetworkUIHandler.h"

namespace slidegate {

/// Kept across scene loads; the first copy wins. It acts only on a change, and starts as
/// "offline": a device already offline at start is not reported until it has been online.
class NetworkCheckManager : public sg::Component {
  public:
    static NetworkCheckManager* Instance() { return m_Instance.get(); }

    std::unique_ptr<INetworkChecker> networkChecker;
    /// The display found in the loaded scenes when created; without one nothing is shown.
    sg::Ref<INetworkUIHandler> networkUIHandler;
    double checkInterval = 3;

    template <class V>
    void Fields(V& v) {
        v("checkInterval", checkInterval);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    sg::Routine CheckNetworkRoutine();

    sg::RoutineHandle routine_;
    bool wasConnected = false;

    static inline sg::Ref<NetworkCheckManager> m_Instance;
};

}  // namespace slidegate
