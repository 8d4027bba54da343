// App.h: the SDKs' application: the dependency check and the services the game reaches.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "sdk/Analytics.h"
#include "sdk/RemoteConfig.h"
#include "sdk/Setup.h"
#include "sdk/SimulatedAdNetwork.h"

namespace sdk {

enum class DependencyStatus { Available, UnavailableDisabled };

std::string_view DependencyStatusName(DependencyStatus status);

class App {
  public:
    /// The application of this process.
    static App& DefaultInstance();

    /// Checks that the SDKs can run; `done` gets the answer on the main thread a few frames
    /// later (Available unless SetDependenciesAvailable(false) was called).
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

    Analytics& analytics() { return *analytics_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    /// The ad mediation SDK: on the desktop, the simulated network.
    SimulatedAdNetwork& adMediation() { return *adMediation_; }

    /// Puts fresh local stand-ins in place, configured by `settings` (see sdk::Setup).
    void UseStandIns(const Settings& settings);
    /// Puts another service in place (a real SDK, or a test's fake); the app keeps it.
    void SetRemoteConfig(std::shared_ptr<RemoteConfig> remoteConfig) {
        remoteConfig_ = std::move(remoteConfig);
    }

  private:
    App();

    std::shared_ptr<Analytics> analytics_;
    std::shared_ptr<RemoteConfig> remoteConfig_;
    std::shared_ptr<SimulatedAdNetwork> adMediation_;
    bool dependenciesAvailable_ = true;
};

}  // namespace sdk
