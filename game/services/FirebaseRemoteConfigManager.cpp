// FirebaseRemoteConfigManager.cpp: the defaults-fetch-activate chain with its log lines.
#include "game/services/FirebaseRemoteConfigManager.h"

#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "game/services/Keys.h"
#include "game/services/QunFirebaseManager.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

// Loads the remote settings through a chain of SDK completions: register the defaults, fetch,
// activate, then run the caller's action. Each step hands the action to the next through its
// lambda, so a failed fetch or a destroyed manager ends the chain and the action never runs. The
// lambdas hold weak pointers, so a pending SDK call does not keep the manager alive. GetValues
// reads straight from the service and takes no part in the chain.
sdk::RemoteConfig& Service() {
    return sdk::App::DefaultInstance().remoteConfig();
}

/// "2026-01-01 12:00:00 UTC".
std::string FormatUtc(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    // A four-digit year gives 23 characters plus the terminator, which fits the 32 bytes.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace

void FirebaseRemoteConfigManager::InitRemoteConfig(
    std::function<void()> onFetchAndActivateSuccessful) {
    // weak_from_this yields a usable pointer only while a shared_ptr owns this object; otherwise
    // lock() comes back empty and the fetch never starts.
    std::weak_ptr<FirebaseRemoteConfigManager> self = weak_from_this();
    Service().SetDefaultsAsync(Keys::RemoteDefaults(),
                               [self, done = std::move(onFetchAndActivateSuccessful)] {
                                   if (auto manager = self.lock()) manager->FetchRemoteConfig(done);
                               });
}

void FirebaseRemoteConfigManager::FetchRemoteConfig(
    std::function<void()> onFetchAndActivateSuccessful) {
    QunFirebaseManager* owner = QunFirebaseManager::Instance();
    if (!owner || !owner->FirebaseApp()) return;
    sg::Log::Info("Fetching data...");
    std::weak_ptr<FirebaseRemoteConfigManager> self = weak_from_this();
    // A cache expiration of zero: every fetch asks the server.
    Service().FetchAsync(
        0, [self, done = std::move(onFetchAndActivateSuccessful)](sdk::TaskStatus status) {
            auto manager = self.lock();
            if (!manager) return;
            if (sdk::IsCompleted(status)) {
                manager->ActivateRetrievedRemoteConfigValues(done);
            } else {
                sg::Log::Error("FetchAsync incomplete: Status '" +
                               std::string(sdk::TaskStatusName(status)) + "'");
            }
        });
}

void FirebaseRemoteConfigManager::ActivateRetrievedRemoteConfigValues(
    std::function<void()> onFetchAndActivateSuccessful) {
    const sdk::FetchInfo info = Service().Info();
    // A completed task is not enough: the service's own record of the last fetch must also say
    // Success, or the chain stops here without a log line.
    if (info.lastFetchStatus != sdk::LastFetchStatus::Success) return;
    std::weak_ptr<FirebaseRemoteConfigManager> self = weak_from_this();
    // Whether the activation changed anything is not looked at.
    Service().ActivateAsync([self, info, done = std::move(onFetchAndActivateSuccessful)](bool) {
        if (!self.lock()) return;
        sg::Log::Info("Remote data loaded and ready (last fetch time " + FormatUtc(info.fetchTime) +
                      ").");
        if (done) done();
    });
}

sdk::ConfigValue FirebaseRemoteConfigManager::GetValues(std::string_view key) const {
    return Service().GetValue(key);
}

}  // namespace slidegate
