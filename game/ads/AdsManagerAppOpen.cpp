// AdsManagerAppOpen.cpp: the ads manager's app-open adverts: the one shown at start-up, the ones
// shown on return from the background, the spacing between two, and their suppression while
// another full-screen advert is up.
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/ads/AdsHelpers.h"
#include "game/ads/AdsManager.h"
#include "game/services/Keys.h"

namespace slidegate {
namespace {

using ads::Remote;
using ads::Text;

// Gap between two looks in ShowAdsFirstTimeRoutine, used both while it waits for the remote
// settings and while it waits for an advert to load.
constexpr double kFirstTimeLookSeconds = 0.5;
// Counted only from the moment the settings are seen; the wait for the settings themselves has no
// limit.
constexpr double kFirstTimeLookLimit = 3;
constexpr double kShowDelaySeconds = 0.3;

}  // namespace

// Works on the wall clock, so time spent in the background counts. A `since` still at its initial
// 0 gives the whole Unix time, which is why the first advert of a run isn't held back by the
// spacing. A device clock set back can make the result negative.
double AdsManager::SecondsSince(double since) {
    return sg::Clock::UnixNow() - since;
}

// ShowAdsFirstTime goes in as `beforeEnd`, so the start-up routine begins only once the adapters
// have their handlers. The `true` leaves the whole set-up out in test mode, and that routine with
// it.
void AdsManager::SetupAppOpenAds(AdsMediationType adsMediationType) {
    SetupFormat(
        AdsType::APP_OPEN, adsMediationType, "Setup App Open Ads", "Setup App Open Ads Done",
        [this](AdsMediationController& adapter) {
            adapter.InitAppOpenAds(Bound(&AdsManager::OnAppOpenAdLoadedEvent),
                                   Bound(&AdsManager::OnAppOpenAdLoadFailedEvent),
                                   Bound(&AdsManager::OnAppOpenAdClosedEvent),
                                   Bound(&AdsManager::OnAppOpenAdDisplayedEvent),
                                   Bound(&AdsManager::OnAppOpenAdFailedToDisplayEvent));
        },
        true, Bound(&AdsManager::ShowAdsFirstTime));
}

// Replaces the starting values in the header (both switches on, 0 s spacing, 5 s pause).
// ShowAdsFirstTimeRoutine reads its switch only after m_IsUpdateRemoteConfigSuccess is set, so it
// acts on the remote value.
void AdsManager::UpdateAOARemoteConfig() {
    m_IsActiveAoaByRemoteConfig = Remote(Keys::key_remote_aoa_active).BooleanValue();
    sg::Log::Info(std::string("AOA active = ") + Text(m_IsActiveAoaByRemoteConfig));
    m_IsActiveShowAdsFirstTime = Remote(Keys::key_remote_aoa_show_first_time_active).BooleanValue();
    sg::Log::Info(std::string("AOA active show first time = ") + Text(m_IsActiveShowAdsFirstTime));
    m_AoaTimeBetweenShow = Remote(Keys::key_remote_aoa_time_between_step_load).DoubleValue();
    sg::Log::Info("AOA Load time = " + Text(m_AoaTimeBetweenShow));
    m_AoaPauseTimeNeedToShowAds =
        Remote(Keys::key_remote_aoa_pause_time_need_to_show_ads).DoubleValue();
    sg::Log::Info("AOA Pause time = " + Text(m_AoaPauseTimeNeedToShowAds));
}

// First-time show ------------------------------------------------------------------------------

void AdsManager::ShowAdsFirstTime() {
    sg::Log::Info("---------------------------------Show Ads Fisrt Time--------------------------");
    StartRoutine(ShowAdsFirstTimeRoutine());
}

sg::Routine AdsManager::ShowAdsFirstTimeRoutine() {
    if (m_IsDoneShowAdsFirstTime) co_return;
    // Polls instead of blocking: each co_await hands control back to the game until the next look.
    while (!m_IsUpdateRemoteConfigSuccess)
        co_await sg::WaitSeconds{kFirstTimeLookSeconds};
    if (!m_IsActiveShowAdsFirstTime) co_return;
    // Looks at 0, 0.5, ... 2.5 s after the settings were seen, then gives up for this run.
    for (double waited = 0;;) {
        if (IsAppOpenAdsLoaded()) {
            ForceShowAppOpenAds();
            m_IsDoneShowAdsFirstTime = true;
            sg::Log::Info("Show App Open Ads First Time");
            co_return;
        }
        waited += kFirstTimeLookSeconds;
        // Tested before waiting, so the sixth look, at 2.5 s, ends the routine at once: `waited`
        // becomes 3.0 and no last half second is spent.
        if (waited >= kFirstTimeLookLimit) co_return;
        co_await sg::WaitSeconds{kFirstTimeLookSeconds};
    }
}

// Shows ----------------------------------------------------------------------------------------

void AdsManager::ForceShowAppOpenAds() {
    if (IsCheatAds || !IsAppOpenAdsLoaded()) return;
    // Set before the adapter is called, so that another ShowAppOpenAds is refused while this
    // advert is still coming up. The closed and failed-to-display handlers release it.
    MarkShowingAds(true);
    sg::Log::Info("Start Force Show App Open Ads");
    GetSelectedMediation(AdsType::APP_OPEN)->ShowAppOpenAds();
}

// The spacing is inclusive: with 30 s needed, 30 s since the last close passes and 29.9 s doesn't.
// IsShowingAds stays true for about 2 s after a full-screen advert closes, so even a spacing of 0
// leaves that gap.
bool AdsManager::IsActiveAppOpenAds() {
    if (!m_IsActiveAoaByRemoteConfig || IsShowingAds()) return false;
    const float sinceClose = static_cast<float>(SecondsSince(m_CloseAdsTime));
    sg::Log::Info("Total Time Between Show = " + Text(sinceClose) +
                  " Need = " + Text(m_AoaTimeBetweenShow));
    return sinceClose >= m_AoaTimeBetweenShow;
}

// The pause time and the config entry's state are only logged here; OnApplicationPause is where
// they decide. The result rests on IsActiveAppOpenAds and a loaded advert.
bool AdsManager::IsAppOpenAdsReady() {
    if (!GetSelectedMediation(AdsType::APP_OPEN)) return false;
    const AdsConfig* config = AppOpenAdsConfig();
    sg::Log::Info(std::string("Status ") + Text(IsAppOpenAdsLoaded()) +
                  " Remote= " + Text(m_IsActiveAoaByRemoteConfig) +
                  " AdsConfig=" + Text(config && config->isActive) +
                  " Time=" + Text(SecondsSince(m_StartPauseTime)) + " Need=" +
                  Text(m_AoaPauseTimeNeedToShowAds) + " IsShowingAds=" + Text(IsShowingAds()) +
                  " Close Time=" + Text(SecondsSince(m_CloseAdsTime)) +
                  " Need=" + Text(m_AoaTimeBetweenShow));
    return IsActiveAppOpenAds() && IsAppOpenAdsLoaded();
}

void AdsManager::ShowAppOpenAds() {
    if (IsCheatAds || !IsAppOpenAdsReady()) return;
    sg::Log::Info("Start Show App Open Ads");
    MarkShowingAds(true);
    GetSelectedMediation(AdsType::APP_OPEN)->ShowAppOpenAds();
}

void AdsManager::DelayShowAppOpenAds() {
    StartRoutine(ShowAppOpenAdsAfterDelay());
}

// The rules are checked after the delay, not when it starts, so an advert that opens or closes
// during those 0.3 s still counts.
sg::Routine AdsManager::ShowAppOpenAdsAfterDelay() {
    co_await sg::WaitSeconds{kShowDelaySeconds};
    ShowAppOpenAds();
}

// False also when no adapter serves the format, so callers need no null test of their own before
// asking.
bool AdsManager::IsAppOpenAdsLoaded() {
    AdsMediationController* adapter = GetSelectedMediation(AdsType::APP_OPEN);
    return adapter && adapter->IsAppOpenAdsLoaded();
}

void AdsManager::RequestAppOpenAds() {
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::APP_OPEN))
        adapter->RequestAppOpenAds();
}

// Background and return ------------------------------------------------------------------------

void AdsManager::OnApplicationPause(bool paused) {
    const AdsConfig* config = AppOpenAdsConfig();
    const bool entryActive = config && config->isActive;
    sg::Log::Info(std::string("AOA OnApplicationPause Paused=") + Text(paused) + " Remote=" +
                  Text(m_IsActiveAoaByRemoteConfig) + " AdsConfig=" + Text(entryActive) +
                  " Time=" + Text(SecondsSince(m_StartPauseTime)) +
                  " Need=" + Text(m_AoaPauseTimeNeedToShowAds));
    if (!m_IsActiveAoaByRemoteConfig || !entryActive) return;
    if (paused) {
        m_StartPauseTime = sg::Clock::UnixNow();
        return;
    }
    // Strictly longer than the needed pause: a return after exactly that long shows nothing.
    if (SecondsSince(m_StartPauseTime) > m_AoaPauseTimeNeedToShowAds) DelayShowAppOpenAds();
}

// Handlers -------------------------------------------------------------------------------------

void AdsManager::OnAppOpenAdLoadedEvent() {
    sg::Log::Info("AdsManager AOA Loaded");
}

void AdsManager::OnAppOpenAdLoadFailedEvent() {
    sg::Log::Info("AdsManager AOA Load Fail");
}

// The close time starts the spacing that IsActiveAppOpenAds measures, and the request made at once
// gives the next advert that time to load.
void AdsManager::OnAppOpenAdClosedEvent() {
    sg::Log::Info("AdsManager Closed app open ad");
    MarkShowingAds(false);
    m_CloseAdsTime = sg::Clock::UnixNow();
    RequestAppOpenAds();
}

void AdsManager::OnAppOpenAdDisplayedEvent() {
    sg::Log::Info("AdsManager Displayed app open ad");
    // Already set by the show calls, but repeating it cancels a clear queued since then, which
    // would otherwise drop the flag while the advert is on screen.
    MarkShowingAds(true);
}

// Leaves m_CloseAdsTime alone: an advert that never appeared doesn't restart the spacing. The flag
// still takes about 2 s to clear, so a new attempt through ShowAppOpenAds is refused until then.
void AdsManager::OnAppOpenAdFailedToDisplayEvent() {
    sg::Log::Info("AdsManager Failed to display app open ad");
    MarkShowingAds(false);
}

}  // namespace slidegate
