// App.cpp: the default application, its stand-in services and its dependency check.
#include "sdk/App.h"

#include "sdk/LocalAnalytics.h"
#include "sdk/LocalRemoteConfig.h"
#include "sdk/MainThread.h"

namespace sdk {
namespace {
// The check answers after a few frames, as a device's would: nothing can rely on it at once.
constexpr int kDependencyCheckFrames = 3;
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
    }
    return "UnavailableDisabled";
}

// The accessors dereference the service pointers without a check, so the constructor fills them at
// once, with default settings.
App::App() {
    UseStandIns({});
}

// May be called again to start over with other settings. The app then lets go of its previous
// services, so a reference taken earlier from an accessor must not be used after this call.
void App::UseStandIns(const Settings& settings) {
    analytics_ = std::make_shared<LocalAnalytics>(settings.dataDir);
    const std::string url = settings.remoteConfigUrl.empty()
                                ? DefaultRemoteConfigUrl(SLIDEGATE_DEFAULT_ASSETS)
                                : settings.remoteConfigUrl;
    remoteConfig_ =
        std::make_shared<LocalRemoteConfig>(LocalRemoteConfig::Options{settings.dataDir, url});
    dependenciesAvailable_ = settings.analyticsAvailable;
    // An empty profile path reads no file and gives a network that fills nothing.
    adMediation_ = std::make_shared<SimulatedAdNetwork>(
        settings.adNetworkProfile.empty() ? AdNetworkProfile::NoFill()
                                          : AdNetworkProfile::Read(settings.adNetworkProfile));
}

App& App::DefaultInstance() {
    // Built on the first call, and by one thread only if several arrive together.
    static App app;
    return app;
}

void App::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // The answer is settled now and captured by value: a UseStandIns during the wait does not
    // change what `done` receives.
    const DependencyStatus status = DefaultInstance().dependenciesAvailable_
                                        ? DependencyStatus::Available
                                        : DependencyStatus::UnavailableDisabled;
    MainThread::EnsurePumped();
    MainThread::PostAfterFrames(kDependencyCheckFrames, [done, status] { done(status); });
}

}  // namespace sdk
