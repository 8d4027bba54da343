// AppOpenAdsManager.h: a second keeper of the app-open switches and times, kept for the game's
// other app-open source; it shows no adverts, it only follows the settings and logs.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace slidegate {

/// Placed in the start scene and kept across scene loads; the first one is the instance.
class AppOpenAdsManager : public sg::Component {
  public:
    static AppOpenAdsManager* Instance() { return m_Instance.get(); }

    /// The app-open unit; nothing reads it.
    std::string AD_UNIT_ID = "ca-app-pub-3940256099942544/9257395921";
    bool m_IsActiveByInspector = false;

    template <class V>
    void Fields(V& v) {
        v("AD_UNIT_ID", AD_UNIT_ID);
        v("m_IsActiveByInspector", m_IsActiveByInspector);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// After `time` seconds the other source's switch becomes `value`; a change still pending
    /// is dropped.
    void SetActiveByOtherSource(bool value, double time);
    void UpdateRemoteConfigs();
    void ShowAdsFirstTime();
    void LoadAd() {}
    void ShowAdIfAvailable() {}
    void HandleAdDidDismissFullScreenContent();
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();

    bool IsDoneShowAdsFirstTime() const { return m_IsDoneShowAdsFirstTime; }
    bool IsActiveByOtherSource() const { return m_IsActiveByOtherSource; }

  private:
    void OnDeactiveAOA();
    void OnActiveAOA();
    sg::Routine SetActiveAfter(bool value, double time);

    bool m_UpdateRemoteConfigSuccess = false;
    bool m_IsShowingAd = false;
    bool m_IsDoneShowAdsFirstTime = false;
    double m_CloseAdsTime = 0;  // Unix seconds (UTC)
    double m_StartPauseTime = 0;
    bool m_IsActiveShowAdsFirstTime = true;
    bool m_IsActiveByRemoteConfig = false;
    double m_AoaTimeBetweenStep = 15;
    double m_AoaPauseTimeNeedToShowAds = 15;
    bool m_IsActiveByOtherSource = true;
    sg::RoutineHandle m_IgnoreShowAds;

    static inline sg::Ref<AppOpenAdsManager> m_Instance;
};

}  // namespace slidegate
