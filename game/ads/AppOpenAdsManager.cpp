// AppOpenAdsManager.cpp: the switches, the remote settings, the pause time and the log lines.
#include "game/ads/AppOpenAdsManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdsHelpers.h"
#include "game/services/EventManager.h"
#include "game/services/Keys.h"

namespace slidegate {
namespace {

using ads::Remote;
using ads::Text;

}  // namespace

void AppOpenAdsManager::Awake() {
    sg::Engine::Current().DontDestroyOnLoad(node());
    m_Instance = this;
    // The switches are set before the listeners are registered, so an event cannot be overwritten
    // by these starting values.
    m_IsDoneShowAdsFirstTime = false;
    m_UpdateRemoteConfigSuccess = false;
    m_IsActiveByOtherSource = true;
    // The event names are plain text and must match the sender's spelling exactly; a mismatch
    // would go unnoticed by the compiler.
    EventManager::StartListening("UpdateRemoteConfigs",
                                 EventListener::Of(this, &AppOpenAdsManager::UpdateRemoteConfigs));
    EventManager::StartListening("ShowAdsFirstTime",
                                 EventListener::Of(this, &AppOpenAdsManager::ShowAdsFirstTime));
    EventManager::StartListening("DeactiveAOA",
                                 EventListener::Of(this, &AppOpenAdsManager::OnDeactiveAOA));
    EventManager::StartListening("ActiveAOA",
                                 EventListener::Of(this, &AppOpenAdsManager::OnActiveAOA));
}

void AppOpenAdsManager::OnDestroy() {
    // Clears the shared pointer only when it still points here, so destroying one keeper does not
    // drop another that has taken its place.
    if (m_Instance.get() == this) m_Instance = nullptr;
}

// Replaces the starting values, such as the 15 in both time fields, with the remote ones and logs
// each as it is read.
void AppOpenAdsManager::UpdateRemoteConfigs() {
    sg::Log::Info("Update RemoteConfig");
    // False until this first runs, so before that no pause time is recorded and ShowAdsFirstTime
    // logs nothing.
    m_IsActiveByRemoteConfig = Remote(Keys::key_remote_aoa_active).BooleanValue();
    sg::Log::Info(std::string("AOA active = ") + Text(m_IsActiveByRemoteConfig));
    m_IsActiveShowAdsFirstTime = Remote(Keys::key_remote_aoa_show_first_time_active).BooleanValue();
    sg::Log::Info(std::string("AOA active show first time = ") + Text(m_IsActiveShowAdsFirstTime));
    m_AoaTimeBetweenStep = Remote(Keys::key_remote_aoa_time_between_step_load).DoubleValue();
    sg::Log::Info("AOA Load time = " + Text(m_AoaTimeBetweenStep));
    m_AoaPauseTimeNeedToShowAds =
        Remote(Keys::key_remote_aoa_pause_time_need_to_show_ads).DoubleValue();
    sg::Log::Info("AOA Pause time = " + Text(m_AoaPauseTimeNeedToShowAds));
    // Set last, once all four settings have been taken over.
    m_UpdateRemoteConfigSuccess = true;
}

void AppOpenAdsManager::OnDeactiveAOA() {
    // Switching off takes effect at once, while OnActiveAOA switches on only after a delay.
    m_IsActiveByOtherSource = false;
    sg::Log::Info("============= Deactive AOA==============");
}

void AppOpenAdsManager::OnActiveAOA() {
    // The switch turns on about two seconds after the next frame. The reference is tested there
    // because the component may be destroyed before the event runs.
    EventManager::AddEventNextFrame([self = sg::Ref<AppOpenAdsManager>(this)] {
        if (self) self->SetActiveByOtherSource(true, 2);
    });
    sg::Log::Info("============= Active AOA ==============");
}

// Only the latest change counts. A call with true and 2 at second 0, then one with false and 2 at
// second 1, drops the first, and the switch becomes false at second 3.
void AppOpenAdsManager::SetActiveByOtherSource(bool value, double time) {
    if (IsRunning(m_IgnoreShowAds)) StopRoutine(m_IgnoreShowAds);
    m_IgnoreShowAds = StartRoutine(SetActiveAfter(value, time));
}

sg::Routine AppOpenAdsManager::SetActiveAfter(bool value, double time) {
    // The old value stays in force during the wait, and stopping the routine here leaves it
    // unchanged.
    co_await sg::WaitSeconds{time};
    m_IsActiveByOtherSource = value;
}

// Every one of the five conditions must hold, and the only result is the log line; no advert is
// requested.
void AppOpenAdsManager::ShowAdsFirstTime() {
    if (m_IsActiveByRemoteConfig && m_IsActiveByInspector && m_IsActiveByOtherSource &&
        m_IsActiveShowAdsFirstTime && !m_IsDoneShowAdsFirstTime)
        sg::Log::Info(
            "---------------------------------Show Ads Fisrt Time--------------------------");
}

void AppOpenAdsManager::HandleAdDidPresentFullScreenContent() {
    sg::Log::Info("Displayed app open ad");
    m_IsShowingAd = true;
}

void AppOpenAdsManager::HandleAdDidDismissFullScreenContent() {
    sg::Log::Info("Closed app open ad");
    m_IsShowingAd = false;
    // Stamped at the close, not at the display, in Unix seconds.
    m_CloseAdsTime = sg::Clock::UnixNow();
}

void AppOpenAdsManager::HandleAdDidRecordImpression() {
    sg::Log::Info("Recorded ad impression");
}

// Acts only on going into pause. If one of the three switches is off, the earlier stamp stays as
// it was.
void AppOpenAdsManager::OnApplicationPause(bool paused) {
    if (paused && m_IsActiveByRemoteConfig && m_IsActiveByInspector && m_IsActiveByOtherSource)
        m_StartPauseTime = sg::Clock::UnixNow();
}

}  // namespace slidegate
