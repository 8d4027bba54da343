// Setup.cpp: configures the stand-ins from the application's settings.
#include "sdk/Setup.h"

#include "engine/core/Reachability.h"
#include "sdk/App.h"
#include "sdk/DeviceReachability.h"
#include "sdk/MainThread.h"
#include "sdk/UrlReader.h"

namespace sdk {

void Setup(const Settings& settings) {
    MainThread::Reset();
    App::DefaultInstance().UseStandIns(settings);
    sg::Reachability::SetProbe(DeviceHasNetwork);
}

void Shutdown() {
    MainThread::Reset();
    App::DefaultInstance().UseStandIns({});
    sg::Reachability::SetProbe(nullptr);
}

std::string DefaultRemoteConfigUrl(const std::filesystem::path& assetsDir) {
    return FileUrl((assetsDir / "Config" / "RemoteServer.json").string());
}

}  // namespace sdk
