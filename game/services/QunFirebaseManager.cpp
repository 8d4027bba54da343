// QunFirebaseManager.cpp: start-up, the readiness gate and the level events.
#include "game/services/QunFirebaseManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/EventManager.h"

namespace slidegate {

// Brings up the Firebase SDK, then lets events and remote settings through. Awake creates the two
// helper managers and starts the dependency check; if that reports Available, Ready opens the gate
// and begins the remote-config chain, whose end queues an "UpdateRemoteConfigs" event on the bus.
// Until the gate opens, the logging methods and SetUserProperty drop what they are given and do
// not queue it. The level methods build an event name from the level number and pass the same
// gate.
void QunFirebaseManager::Awake() {
    m_Instance = this;
    sg::Engine::Current().DontDestroyOnLoad(node());
    m_FirebaseAnalyticsManager = std::make_unique<FirebaseAnalyticsManager>();
    // This one must be a shared_ptr, because the remote-config manager hands weak pointers to
    // itself to its SDK completions.
    m_FirebaseRemoteConfigManager = std::make_shared<FirebaseRemoteConfigManager>();
    sg::Log::Info("Start Config");
    sdk::App::CheckAndFixDependenciesAsync(
        [self = sg::Ref<QunFirebaseManager>(this)](sdk::DependencyStatus status) {
            // The check may complete after this component is destroyed; the captured Ref then
            // reads empty, where a raw pointer would dangle.
            if (!self) return;
            if (status == sdk::DependencyStatus::Available) {
                self->Ready();
            } else {
                // No retry: analytics stays off and nothing is fetched in this run.
                sg::Log::Error("Could not resolve all Firebase dependencies: " +
                               std::string(sdk::DependencyStatusName(status)));
            }
        });
}

void QunFirebaseManager::Ready() {
    // The handle is set before the chain starts, because FetchRemoteConfig returns early without
    // one.
    firebaseApp_ = &sdk::App::DefaultInstance();
    isFirebaseReady_ = true;
    // Runs after the flag is set, so the callback can already log events, but before the chain
    // starts, so it cannot count on freshly fetched values.
    if (m_FirebaseInitedSuccessCallback) m_FirebaseInitedSuccessCallback();
    m_FirebaseRemoteConfigManager->InitRemoteConfig([self = sg::Ref<QunFirebaseManager>(this)] {
        if (self) self->OnFetchSuccess();
    });
}

void QunFirebaseManager::OnFetchSuccess() {
    sg::Log::Info("Fetch Success");
    sg::Log::Info("---------------------Update All RemoteConfigs----------------------");
    // Queued, not raised here, so the listeners run from the bus's Update and not inside the SDK's
    // completion.
    EventManager::AddEventNextFrame([] { EventManager::TriggerEvent("UpdateRemoteConfigs"); });
}

void QunFirebaseManager::LogFirebaseEvent(const std::string& eventName) {
    if (isFirebaseReady_) m_FirebaseAnalyticsManager->LogEvent(eventName);
}

void QunFirebaseManager::LogFirebaseEvent(const std::string& eventName,
                                          const std::vector<sdk::Parameter>& parameters) {
    if (isFirebaseReady_) m_FirebaseAnalyticsManager->LogEvent(eventName, parameters);
}

void QunFirebaseManager::LogFirebaseEvent(const std::string& eventName,
                                          const std::string& eventParameter, double eventValue) {
    if (isFirebaseReady_)
        m_FirebaseAnalyticsManager->LogEvent(eventName, eventParameter, eventValue);
}

void QunFirebaseManager::SetUserProperty(const std::string& propertyName,
                                         const std::string& property) {
    if (isFirebaseReady_) m_FirebaseAnalyticsManager->SetUserProperty(propertyName, property);
}

void QunFirebaseManager::TrackEventFirstLevelPlay(int level) {
    LogFirebaseEvent("first_play_level_" + std::to_string(level));
}

void QunFirebaseManager::TrackEventLevelPlay(int level) {
    LogFirebaseEvent("play_level_" + std::to_string(level));
}

void QunFirebaseManager::TrackEventLoseLevel(int level) {
    LogFirebaseEvent("lose_level_" + std::to_string(level));
}

void QunFirebaseManager::TrackEventWinLevel(int level) {
    LogFirebaseEvent("win_level_" + std::to_string(level));
}

// Level 12 gives the event "death_level_12"; the cause goes along as a parameter and leaves the
// name unchanged.
void QunFirebaseManager::TrackEventDeathLevel(int level, const std::string& cause) {
    LogFirebaseEvent("death_level_" + std::to_string(level), {{"cause", cause}});
}

void QunFirebaseManager::TrackEventTimeoutLevel(int level) {
    LogFirebaseEvent("timeout_level_" + std::to_string(level));
}

void QunFirebaseManager::TrackEventBoosterLevel(int level, const std::string& booster) {
    LogFirebaseEvent("booster_level_" + std::to_string(level), {{"booster", booster}});
}

sdk::ConfigValue QunFirebaseManager::GetConfigValue(std::string_view key) const {
    // Before this manager's start-up there is no remote-config manager to ask.
    if (!m_FirebaseRemoteConfigManager) return {};
    return m_FirebaseRemoteConfigManager->GetValues(key);
}

// The callback runs only once a successful fetch has been through activation. In the other cases,
// such as a call before Awake, it is dropped, so a caller must not wait on it. Unlike the start-up
// chain, this path does not itself raise "UpdateRemoteConfigs".
void QunFirebaseManager::FetchData(std::function<void()> successCallback) {
    if (m_FirebaseRemoteConfigManager)
        m_FirebaseRemoteConfigManager->FetchRemoteConfig(std::move(successCallback));
}

}  // namespace slidegate
