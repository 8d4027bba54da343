// Setup.h: what the application tells the SDK stand-ins at start-up, and their shutdown.
#pragma once

#include <filesystem>
#include <string>

namespace sdk {

struct Settings {
    /// Where the analytics log and the kept remote values go; empty: nothing is written.
    std::filesystem::path dataDir;
    /// The remote-config server; empty: DefaultRemoteConfigUrl(the built-in assets).
    std::string remoteConfigUrl;
    /// False makes the dependency check fail, so analytics and remote config stay off.
    bool analyticsAvailable = true;
    /// The simulated ad network's profile; empty: nothing fills.
    std::filesystem::path adNetworkProfile;
};

/// Puts fresh local stand-ins in place in sdk::App and installs the device's network probe
/// as the engine's reachability probe. Call once at start-up, before the first scene.
void Setup(const Settings& settings);
/// Waits for SDK work under way, drops what is queued, and goes back to unconfigured
/// stand-ins with no probe. Call at exit (and between tests).
void Shutdown();

/// "file://" + `assetsDir`/Config/RemoteServer.json.
std::string DefaultRemoteConfigUrl(const std::filesystem::path& assetsDir);

}  // namespace sdk
