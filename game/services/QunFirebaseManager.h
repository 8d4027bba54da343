// QunFirebaseManager.h: analytics and remote-config start-up, the readiness gate, level events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/FirebaseAnalyticsManager.h"
#include "game/services/FirebaseRemoteConfigManager.h"
#include "sdk/Analytics.h"
#include "sdk/App.h"
#include "sdk/ConfigValue.h"

namespace slidegate {

/// Placed in the start scene and kept across scene loads. It does not refuse a second copy:
/// the latest created becomes the instance.
class QunFirebaseManager : public sg::Component {
  public:
    /// The manager, or nullptr before one is created.
    static QunFirebaseManager* Instance() { return m_Instance.get(); }

    /// Each logging operation drops the event (for good, it is not queued) until the
    /// service is ready.
    void LogFirebaseEvent(const std::string& eventName);
    void LogFirebaseEvent(const std::string& eventName,
                          const std::vector<sdk::Parameter>& parameters);
    void LogFirebaseEvent(const std::string& eventName, const std::string& eventParameter,
                          double eventValue);
    void SetUserProperty(const std::string& propertyName, const std::string& property);

    /// "first_play_level_" + level.
    void TrackEventFirstLevelPlay(int level);
    /// "play_level_" + level.
    void TrackEventLevelPlay(int level);
    /// "lose_level_" + level.
    void TrackEventLoseLevel(int level);
    /// The designer's events, for the play-data report. "win_level_" + level.
    void TrackEventWinLevel(int level);
    /// "death_level_" + level with the text parameter "cause": "spike" or "door".
    void TrackEventDeathLevel(int level, const std::string& cause);
    /// "timeout_level_" + level: the countdown ran out.
    void TrackEventTimeoutLevel(int level);
    /// "booster_level_" + level with the text parameter "booster": "hammer", "freeze",
    /// "hearts" or "time".
    void TrackEventBoosterLevel(int level, const std::string& booster);

    /// The remote setting `key`: this run's activated value once activated, else one kept
    /// from an earlier run, else the registered default.
    sdk::ConfigValue GetConfigValue(std::string_view key) const;
    /// Fetches and activates again, then runs `successCallback`.
    void FetchData(std::function<void()> successCallback);

    /// Analytics events go out; set once the dependency check has passed, never cleared.
    bool IsFirebaseReady() const { return isFirebaseReady_; }
    /// The SDKs' application handle; nullptr until ready.
    sdk::App* FirebaseApp() const { return firebaseApp_; }

    /// Runs once when the service becomes ready.
    std::function<void()> m_FirebaseInitedSuccessCallback;

    void Awake() override;

  private:
    void Ready();
    void OnFetchSuccess();

    std::unique_ptr<FirebaseAnalyticsManager> m_FirebaseAnalyticsManager;
    std::shared_ptr<FirebaseRemoteConfigManager> m_FirebaseRemoteConfigManager;
    sdk::App* firebaseApp_ = nullptr;
    bool isFirebaseReady_ = false;

    static inline sg::Ref<QunFirebaseManager> m_Instance;
};

}  // namespace slidegate
