// NetworkCheckManager.cpp: creation, the check routine while switched on.
#include "game/services/NetworkCheckManager.h"

#include "engine/core/Engine.h"
#include "game/services/DeviceNetworkChecker.h"

namespace slidegate {

void NetworkCheckManager::Awake() {
    if (m_Instance && m_Instance.get() != this) {
        sg::Destroy(node());
        return;
    }
    m_Instance = this;
    sg::Engine::Current().DontDestroyOnLoad(node());
    networkChecker = std::make_unique<DeviceNetworkChecker>();
    networkUIHandler = sg::Engine::Current().FindObjectOfType<INetworkUIHandler>();
}

void NetworkCheckManager::OnEnable() {
    // A copy that lost to the first one is on its way out: it checks nothing.
    if (m_Instance.get() != this) return;
    routine_ = StartRoutine(CheckNetworkRoutine());
}

void NetworkCheckManager::OnDisable() {
    if (IsRunning(routine_)) StopRoutine(routine_);
    routine_ = {};
}

sg::Routine NetworkCheckManager::CheckNetworkRoutine() {
    for (;;) {
        const bool connected = networkChecker->HasInternetConnection();
        if (connected != wasConnected) {
            wasConnected = connected;
            if (INetworkUIHandler* ui = networkUIHandler.get()) {
                if (connected)
                    ui->HideNoNetworkUI();
                else
                    ui->ShowNoNetworkUI();
            }
        }
        co_await sg::WaitRealSeconds{checkInterval};
    }
}

}  // namespace slidegate
