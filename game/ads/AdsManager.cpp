// AdsManager.cpp: start-up, routing to adapters, remote limits, timers and the interstitial and
// rewarded policies with their handlers.
#include "game/ads/AdsManager.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/asset/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdsHelpers.h"
#include "game/ads/MaxMediationController.h"
#include "game/services/EventManager.h"
#include "game/services/Keys.h"
#include "game/services/QunAnalyticsManager.h"

namespace slidegate {
namespace {

// Seconds the showing flag stays up after an advert ends.
constexpr double kShowingAdsClearSeconds = 2;

// The order in which formats are checked for an entry and their adapters started.
constexpr std::array<AdsType, 6> kSetUpOrder = {AdsType::INTERSTITIAL, AdsType::REWARDED,
                                                AdsType::BANNER,       AdsType::COLLAPSIBLE_BANNER,
                                                AdsType::MREC,         AdsType::APP_OPEN};

QunAnalyticsManager* Analytics() {
    return QunAnalyticsManager::Instance();
}

using ads::Remote;
using ads::Text;

/// Truncates towards zero into a 32-bit number, saturating outside its range.
std::int32_t TruncateToInt(double value) {
    // NaN compares false with both limits and would reach the cast below, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // The comparison is made in double, which holds both 32-bit limits exactly, so the cast only
    // sees values that fit. For example 2.9 becomes 2, -2.9 becomes -2 and 1e12 becomes the
    // largest 32-bit value.
    if (t <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (t >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

}  // namespace

// Lifecycle ------------------------------------------------------------------------------------

void AdsManager::Awake() {
    // A second manager removes its own node and returns before it registers a listener or touches
    // any settings, so the first one stays in charge.
    if (m_Instance && m_Instance.get() != this) {
        sg::Destroy(node());
        return;
    }
    m_Instance = this;
    // Kept across scene loads, because the cooldowns and the callbacks handed to the adapters
    // belong to this one object.
    sg::Engine::Current().DontDestroyOnLoad(node());
    EventManager::StartListening("UpdateRemoteConfigs",
                                 EventListener::Of(this, &AdsManager::UpdateRemoteConfigs));
    m_IsActiveInterruptReward = true;
    m_CloseAdsTime = m_StartPauseTime = sg::Clock::UnixNow();
    // The command line can only switch test mode on; without it the value already set stays.
    if (CheatAdsFromCommandLine) IsCheatAds = true;
    m_SDKSetup = sg::Assets::Load<SDKSetup>(m_SDKSetupPath);
    if (!m_SDKSetup) {
        sg::Log::Error("AdsManager: no ad set-up at \"" + m_SDKSetupPath +
                       "\"; every ad format stays off");
        // The rest of the class reads m_SDKSetup without a null check, so an empty set-up takes
        // its place. Each type is set to NONE, for which GetAdsMediationController returns no
        // adapter.
        m_SDKSetup = std::make_shared<SDKSetup>();
        SDKSetup& off = *m_SDKSetup;
        off.adsMediationType = off.interstitialAdsMediationType = off.rewardedAdsMediationType =
            off.bannerAdsMediationType = off.collapsibleBannerAdsMediationType =
                off.mrecAdsMediationType = off.appOpenAdsMediationType = AdsMediationType::NONE;
    }
}

void AdsManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the pointer to the
    // manager that stays.
    if (m_Instance.get() == this) m_Instance = nullptr;
}

void AdsManager::Start() {
    // InitConfig goes first: it attaches the adapters that InitAdsMediation then looks up through
    // the entries.
    InitConfig();
    InitAdsMediation();
}

void AdsManager::Update() {
    const double dt = sg::Time::deltaTime();
    // The value may end slightly below zero and then rests there, which is why readiness is tested
    // with <= 0.
    if (m_InterstitialCappingAdsCooldown > 0) m_InterstitialCappingAdsCooldown -= dt;
    if (m_AdsLoadingCooldown > 0) {
        m_AdsLoadingCooldown -= dt;
        // Reached once per countdown, on the frame that crosses zero. The interstitial and
        // rewarded formats share this timer: a failure in either sets it back to the full wait,
        // and when it runs out both are requested again unless already loaded.
        if (m_AdsLoadingCooldown <= 0) {
            if (!IsRewardVideoLoaded()) RequestRewardVideo();
            if (!IsInterstitialAdLoaded()) RequestInterstitial();
        }
    }
    UpdateBanner();
    UpdateCollapsibleBanner(static_cast<float>(dt));
}

// Set-up and routing ---------------------------------------------------------------------------

void AdsManager::InitConfig() {
    // This pass only reports gaps; the pass below works on the entries that do exist.
    for (AdsType type : kSetUpOrder)
        if (!GetAdsConfig(type))
            sg::Log::Warning("AdsManager: no configuration entry for " +
                             std::string(AdsTypeName(type)) + "; that format stays off");
    for (AdsConfig& config : m_AdsConfigs) {
        AdsMediationController* adapter =
            GetAdsMediationController(m_SDKSetup->GetAdsMediationType(config.adsType));
        // The adapter keeps this callback, so it holds a Ref and tests it before use instead of
        // capturing a bare pointer to the manager.
        config.Init(adapter, [self = sg::Ref<AdsManager>(this)](const ImpressionData& data) {
            if (self) self->OnAdRevenuePaidEvent(data);
        });
    }
}

void AdsManager::InitAdsMediation() {
    sg::Log::Info("Init Ads Mediation");
    for (AdsType type : kSetUpOrder) {
        AdsMediationController* adapter = GetSelectedMediation(type);
        // One adapter can serve several formats and then comes up several times here; IsInited
        // keeps one that is already up from being started again.
        if (adapter && !adapter->IsInited) adapter->Init();
    }
}

// SetupFormat drops a format whose set-up names another mediation type, so an adapter that reports
// itself ready does not set up formats served by a different one.
void AdsManager::InitAdsType(AdsMediationType adsMediationType) {
    sg::Log::Info("Init Ads Type");
    SetupInterstitial(adsMediationType);
    SetupRewardVideo(adsMediationType);
    SetupBannerAds(adsMediationType);
    SetupCollapsibleBannerAds(adsMediationType);
    SetupMRecAds(adsMediationType);
    SetupAppOpenAds(adsMediationType);
}

void AdsManager::SetupFormat(AdsType adsType, AdsMediationType adsMediationType,
                             const char* startText, const char* endText,
                             const std::function<void(AdsMediationController&)>& attach,
                             bool skippedInTestMode, const Action& beforeEnd) {
    // These checks come before the first log line. A start text without its end text in the log
    // therefore means that the format has no entry or is switched off in the set-up.
    if (adsMediationType != m_SDKSetup->GetAdsMediationType(adsType)) return;
    if (skippedInTestMode && IsCheatAds) return;
    sg::Log::Info(startText);
    AdsConfig* config = GetAdsConfig(adsType);
    if (!config) return;
    // Replaces the value that AdsConfig::Init left, so from here on the set-up decides whether the
    // format is in use.
    config->isActive = m_SDKSetup->IsActiveAdsType(adsType);
    if (!config->isActive) return;
    // Every adapter in the list gets the handlers, not just the current one, so that a later move
    // to the next adapter by MarkReloadFail finds it already wired.
    for (const auto& adapter : config->adsMediations)
        if (adapter) attach(*adapter);
    // Runs after the handlers are attached, and only for a format that is in use.
    if (beforeEnd) beforeEnd();
    sg::Log::Info(endText);
}

void AdsManager::SetupInterstitial(AdsMediationType adsMediationType) {
    SetupFormat(AdsType::INTERSTITIAL, adsMediationType, "Setup Interstitial",
                "Setup Interstitial Done", [this](AdsMediationController& adapter) {
                    // The order is closed, loaded, load failed, shown, show failed. All five have
                    // the same type, so the compiler would not notice two of them swapped.
                    adapter.InitInterstitialAd(Bound(&AdsManager::OnInterstitialAdClosed),
                                               Bound(&AdsManager::OnInterstitialAdSuccessToLoad),
                                               Bound(&AdsManager::OnInterstitialAdFailedToLoad),
                                               Bound(&AdsManager::OnInterstitialAdShowSuccess),
                                               Bound(&AdsManager::OnInterstitialAdShowFail));
                });
}

void AdsManager::SetupRewardVideo(AdsMediationType adsMediationType) {
    SetupFormat(AdsType::REWARDED, adsMediationType, "Setup Reward Video",
                "Setup Reward Video Done", [this](AdsMediationController& adapter) {
                    // The closed handler takes a bool, which Bound cannot pass on, so it gets its
                    // own lambda with the same check on the manager.
                    adapter.InitRewardVideoAd(
                        [self = sg::Ref<AdsManager>(this)](bool watched) {
                            if (self) self->OnRewardVideoClosed(watched);
                        },
                        Bound(&AdsManager::OnRewardVideoLoadSuccess),
                        Bound(&AdsManager::OnRewardVideoLoadFail),
                        Bound(&AdsManager::OnRewardVideoStart));
                });
}

// Returns the entry itself, not a copy, so callers change its state in place. If two entries share
// a type, the first is used.
AdsConfig* AdsManager::GetAdsConfig(AdsType adsType) {
    for (AdsConfig& config : m_AdsConfigs)
        if (config.adsType == adsType) return &config;
    return nullptr;
}

AdsMediationController* AdsManager::GetSelectedMediation(AdsType adsType) {
    AdsConfig* config = GetAdsConfig(adsType);
    // Null means either no entry for the format or an entry without an adapter; callers treat both
    // as the format being unavailable.
    return config ? config->GetAdsMediation() : nullptr;
}

AdsMediationController* AdsManager::GetAdsMediationController(AdsMediationType adsMediationType) {
    // The type is turned into a fixed position, so m_AdsMediationControllers must list MAX, ADMOB
    // and IRONSOURCE in that order. With only one adapter in the list, ADMOB gives position 1,
    // which is outside it, and the result is nullptr.
    int position = -1;
    switch (adsMediationType) {
        case AdsMediationType::MAX:
            position = 0;
            break;
        case AdsMediationType::ADMOB:
            position = 1;
            break;
        case AdsMediationType::IRONSOURCE:
            position = 2;
            break;
        case AdsMediationType::NONE:
            break;
    }
    if (position < 0 || position >= static_cast<int>(m_AdsMediationControllers.size()))
        return nullptr;
    return m_AdsMediationControllers[static_cast<std::size_t>(position)].get();
}

// Wraps a handler without arguments for adapters to keep. The call does nothing once the Ref to
// the manager is empty.
AdsManager::Action AdsManager::Bound(void (AdsManager::*method)()) {
    return [self = sg::Ref<AdsManager>(this), method] {
        if (AdsManager* manager = self.get()) (manager->*method)();
    };
}

// Authoring-time sync --------------------------------------------------------------------------

void AdsManager::UpdateAdsMediationConfig() {
    if (m_SDKSetup) UpdateAdsMediationConfig(m_SDKSetup);
}

// The set-up must not be null, as it is read straight away; the overload without arguments checks
// this before calling.
void AdsManager::UpdateAdsMediationConfig(std::shared_ptr<SDKSetup> sdkSetup) {
    m_SDKSetup = std::move(sdkSetup);
    m_MainAdsMediationType = m_SDKSetup->adsMediationType;
    for (AdsConfig& config : m_AdsConfigs)
        config.adsMediationType = m_SDKSetup->GetAdsMediationType(config.adsType);
    UpdateMaxMediation();
}

void AdsManager::UpdateMaxMediation() {
    auto* max =
        dynamic_cast<MaxMediationController*>(GetAdsMediationController(AdsMediationType::MAX));
    // The cast also gives null when the object in the MAX position is of another class, and
    // nothing is copied then.
    if (!max || !m_SDKSetup) return;
    SDKSetup& setup = *m_SDKSetup;
    MaxAdSetup& target = max->m_MaxAdConfig;
    // The key follows the main mediation type, not the type of each format. When the main type is
    // not MAX, the adapter keeps the key it has.
    if (setup.adsMediationType == AdsMediationType::MAX)
        target.SDKKey() = setup.maxAdsSetup.SDKKey();
    // A format served by another network has its MAX unit id emptied, so an id from an earlier
    // set-up does not linger in the adapter. If only the banner moves to ADMOB, its id is cleared
    // and the others are copied as before.
    const auto copy = [&setup](AdsType type, std::string& to, const std::string& from) {
        to = setup.GetAdsMediationType(type) == AdsMediationType::MAX ? from : std::string();
    };
    copy(AdsType::INTERSTITIAL, target.InterstitialAdUnitID(), setup.interstitialAdUnitID_MAX());
    copy(AdsType::REWARDED, target.RewardedAdUnitID(), setup.rewardedAdUnitID_MAX());
    copy(AdsType::BANNER, target.BannerAdUnitID(), setup.bannerAdUnitID_MAX());
    max->m_BannerPosition = setup.maxBannerAdsPosition;
    copy(AdsType::COLLAPSIBLE_BANNER, target.CollapsibleBannerAdUnitID(),
         setup.collapsibleBannerAdUnitID_MAX());
    copy(AdsType::MREC, target.MrecAdUnitID(), setup.mrecAdUnitID_MAX());
    copy(AdsType::APP_OPEN, target.AppOpenAdUnitID(), setup.appOpenAdUnitID_MAX());
}

// Remote settings ------------------------------------------------------------------------------

void AdsManager::UpdateRemoteConfigs() {
    // In seconds, as Update takes the frame time off the cooldown it feeds. A new value applies
    // from the next advert that closes; a cooldown already running is not changed.
    m_MaxInterstitialCappingTimeDay1 =
        Remote(Keys::key_remote_interstital_capping_time_day1).DoubleValue();
    sg::Log::Info("=============== MAX Day 1 " + Text(m_MaxInterstitialCappingTimeDay1));
    m_MaxInterstitialCappingTimeDay2 =
        Remote(Keys::key_remote_interstital_capping_time_day2).DoubleValue();
    sg::Log::Info("=============== MAX Day 2 " + Text(m_MaxInterstitialCappingTimeDay2));
    m_IsActiveInterruptReward = Remote(Keys::key_remote_inter_reward_interspersed).BooleanValue();
    sg::Log::Info(std::string("=============== Active ") + Text(m_IsActiveInterruptReward));
    // The setting arrives as a double, so a fraction is cut off and an oversized value is held at
    // the 32-bit limit.
    m_MaxRewardInterruptCount =
        TruncateToInt(Remote(Keys::key_remote_inter_reward_interspersed_time).DoubleValue());
    sg::Log::Info("=============== MAX Reward InteruptCount " +
                  std::to_string(m_MaxRewardInterruptCount));
    UpdateAOARemoteConfig();
    // Raised last, so whoever sees it set finds all the values above already updated.
    m_IsUpdateRemoteConfigSuccess = true;
}

// Interstitial ---------------------------------------------------------------------------------

void AdsManager::ShowInterstitial(Action closedCallback, Action showSuccessCallback,
                                  bool isTracking, bool isSkipCapping) {
    // In test mode no advert is shown: the success callback runs at once and closedCallback is not
    // called.
    if (IsCheatAds) {
        if (showSuccessCallback) showSuccessCallback();
        return;
    }
    // A call held back by the cooldown leaves no trace: neither callback runs, nothing is tracked
    // and the stored close callback stays as it was.
    if (!isSkipCapping && m_InterstitialCappingAdsCooldown > 0) return;
    m_InterstitialAdCloseCallback = std::move(closedCallback);
    // Tracked before the check for a loaded advert, so clicks that find none are counted too.
    if (isTracking)
        if (QunAnalyticsManager* analytics = Analytics())
            analytics->TrackAdsInterstitial_ClickOnButton();
    if (IsInterstitialAdLoaded()) ShowSelectedInterstitialAd(std::move(showSuccessCallback));
}

void AdsManager::ShowSelectedInterstitialAd(Action showSuccessCallback) {
    // Stored before the adapter is called, because OnInterstitialAdShowSuccess reads it when the
    // advert appears.
    m_InterstitialAdShowSuccessCallback = std::move(showSuccessCallback);
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::INTERSTITIAL))
        adapter->ShowInterstitialAd();
}

void AdsManager::RequestInterstitial() {
    sg::Log::Info("RequestInterstitial Called");
    AdsMediationController* adapter = GetSelectedMediation(AdsType::INTERSTITIAL);
    if (!adapter) {
        sg::Log::Warning("Interstitial Mediation is NULL!");
        return;
    }
    if (adapter->IsInterstitialLoaded()) {
        sg::Log::Info("Interstitial already loaded.");
        return;
    }
    adapter->RequestInterstitialAd();
}

bool AdsManager::IsInterstitialAdLoaded() {
    AdsMediationController* adapter = GetSelectedMediation(AdsType::INTERSTITIAL);
    return adapter && adapter->IsInterstitialLoaded();
}

bool AdsManager::IsReadyToShowInterstitial() {
    return IsInterstitialAdLoaded() && m_InterstitialCappingAdsCooldown <= 0;
}

void AdsManager::OnInterstitialAdSuccessToLoad() {
    sg::Log::Info("Interstitial Ad Loaded Successfully");
    // A successful load ends the run of failures, so only failures without a load between them add
    // up to a change of adapter.
    if (AdsConfig* config = InterstitialAdsConfig()) config->RefreshLoadAds();
    if (QunAnalyticsManager* analytics = Analytics())
        analytics->TrackAdsInterstitial_LoadedSuccess();
}

void AdsManager::OnInterstitialAdFailedToLoad() {
    sg::Log::Error("Interstitial Ad Failed to Load");
    MarkShowingAds(false);
    // Starts the wait after which Update requests again, instead of asking at once and failing in
    // a tight loop.
    m_AdsLoadingCooldown = m_MaxLoadingCooldown;
}

void AdsManager::OnInterstitialAdShowSuccess() {
    MarkShowingAds(true);
    if (m_InterstitialAdShowSuccessCallback) m_InterstitialAdShowSuccessCallback();
    if (QunAnalyticsManager* analytics = Analytics()) analytics->TrackAdsInterstitial_ShowSuccess();
}

void AdsManager::OnInterstitialAdShowFail() {
    // For interstitials it is failed shows that count towards moving to the next adapter.
    if (AdsConfig* config = InterstitialAdsConfig()) config->MarkReloadFail();
    if (QunAnalyticsManager* analytics = Analytics()) analytics->TrackAdsInterstitial_ShowFail();
}

void AdsManager::OnInterstitialAdClosed() {
    sg::Log::Info("Interstitial Ad Closed");
    // The next advert is requested as soon as this one closes, to give it the whole cooldown to
    // load.
    RequestInterstitial();
    // The cooldown runs from the close, not from the show. With a limit of 30, calls that do not
    // skip capping are ignored until Update has counted 30 seconds down.
    m_InterstitialCappingAdsCooldown = m_MaxInterstitialCappingTimeDay1;
    if (m_InterstitialAdCloseCallback) m_InterstitialAdCloseCallback();
    MarkShowingAds(false);
}

// Rewarded -------------------------------------------------------------------------------------

bool AdsManager::ShowRewardVideo(const std::string& rewardedPlacement, Action successCallback,
                                 Action failedCallback) {
    // Test mode grants the reward at once and reports success without touching the stored
    // callbacks or the counters.
    if (IsCheatAds) {
        if (successCallback) successCallback();
        return true;
    }
    m_RewardedPlacement = rewardedPlacement;
    // Copied, not moved, because the interstitial branch below still needs successCallback for its
    // lambda.
    m_RewardedVideoEarnSuccessCallback = successCallback;
    m_RewardedVideoShowFailCallback = std::move(failedCallback);
    if (QunAnalyticsManager* analytics = Analytics()) analytics->TrackAdsReward_ClickOnButton();
    // An interstitial can take the place of the rewarded video here. It must already be loaded,
    // since ShowInterstitial would otherwise show nothing while this method reports true.
    if (m_IsActiveInterruptReward && IsReadyToShowRewardInterrupt() && IsInterstitialAdLoaded()) {
        MarkShowingAds(true);
        ShowInterstitial(
            nullptr,
            [self = sg::Ref<AdsManager>(this), successCallback] {
                // The player gets the reward when the interstitial appears, and the count of
                // rewarded videos that OnRewardVideoEarnSuccess builds up starts again from zero.
                if (successCallback) successCallback();
                if (self) self->m_RewardInterruptCountTime = 0;
            },
            false, true);
        return true;
    }
    // False tells the caller that nothing was shown; neither callback has run.
    if (!IsRewardVideoLoaded()) return false;
    MarkShowingAds(true);
    // Set before the adapter is called, so a handler that runs during that call already finds it
    // raised. OnRewardVideoLoadFail uses it to tell a failed show from an ordinary failed load.
    rewardedShowPending_ = true;
    // Needs no null check: IsRewardVideoLoaded has just found this adapter.
    GetSelectedMediation(AdsType::REWARDED)
        ->ShowRewardVideoAd(Bound(&AdsManager::OnRewardVideoEarnSuccess),
                            Bound(&AdsManager::OnRewardVideoShowFail));
    return true;
}

void AdsManager::RequestRewardVideo() {
    AdsMediationController* adapter = GetSelectedMediation(AdsType::REWARDED);
    if (!adapter || adapter->IsRewardVideoLoaded()) return;
    adapter->RequestRewardVideoAd();
}

bool AdsManager::IsRewardVideoLoaded() {
    AdsMediationController* adapter = GetSelectedMediation(AdsType::REWARDED);
    return adapter && adapter->IsRewardVideoLoaded();
}

bool AdsManager::IsFullScreenAdOnScreen() {
    // Banner formats are left out because they do not cover the screen.
    for (AdsType type : {AdsType::INTERSTITIAL, AdsType::REWARDED, AdsType::APP_OPEN}) {
        AdsMediationController* adapter = GetSelectedMediation(type);
        if (adapter && adapter->IsFullScreenAdOnScreen()) return true;
    }
    return false;
}

void AdsManager::OnRewardVideoStart() {
    // The advert is on the screen now, so a load failure reported after this must not lower the
    // showing flag.
    rewardedShowPending_ = false;
    MarkShowingAds(true);
    if (QunAnalyticsManager* analytics = Analytics()) analytics->TrackAdsReward_StartShow();
}

void AdsManager::OnRewardVideoEarnSuccess() {
    if (m_RewardedVideoEarnSuccessCallback) m_RewardedVideoEarnSuccessCallback();
    // Counts rewarded videos watched to the reward; an interstitial shown in place of one sets it
    // back to zero.
    ++m_RewardInterruptCountTime;
    if (QunAnalyticsManager* analytics = Analytics())
        analytics->TrackAdsReward_ShowCompleted(m_RewardedPlacement);
}

void AdsManager::OnRewardVideoShowFail() {
    rewardedShowPending_ = false;
    if (m_RewardedVideoShowFailCallback) m_RewardedVideoShowFailCallback();
    if (QunAnalyticsManager* analytics = Analytics()) analytics->TrackAdsReward_ShowFail();
}

void AdsManager::OnRewardVideoClosed(bool /*isWatchedSuccess*/) {
    rewardedShowPending_ = false;
    // A rewarded video also starts the interstitial cooldown, so the player does not get an
    // interstitial right after watching one.
    m_InterstitialCappingAdsCooldown = m_MaxInterstitialCappingTimeDay1;
    RequestRewardVideo();
    MarkShowingAds(false);
}

void AdsManager::OnRewardVideoLoadSuccess() {
    if (AdsConfig* config = RewardVideoAdsConfig()) config->RefreshLoadAds();
    if (QunAnalyticsManager* analytics = Analytics()) analytics->TrackAdsReward_LoadSuccess();
}

void AdsManager::OnRewardVideoLoadFail() {
    m_AdsLoadingCooldown = m_MaxLoadingCooldown;
    // Unlike the interstitial handlers, failed loads are what count towards changing the adapter
    // here.
    if (AdsConfig* config = RewardVideoAdsConfig()) config->MarkReloadFail();
    // A show that failed comes back as a failed load: the advert never reached the screen,
    // so the flag set for it must not stay up.
    if (rewardedShowPending_) {
        rewardedShowPending_ = false;
        MarkShowingAds(false);
    }
}

// Shared ---------------------------------------------------------------------------------------

void AdsManager::SetIsShowingAds(bool isShowing) {
    m_IsShowingAds = isShowing;
    sg::Log::Info(std::string("Set Showing Ads = ") + Text(isShowing));
}

void AdsManager::MarkShowingAds(bool isShowing) {
    if (isShowing) {
        ++showingAdsGeneration_;  // a clear still pending would lower the flag under this advert
        SetIsShowingAds(true);
        return;
    }
    // Raising the flag is immediate, lowering it is delayed. The generation is captured now, not
    // when the routine starts, so an advert that opens in the frame between also cancels this
    // clear.
    EventManager::AddEventNextFrame(
        [self = sg::Ref<AdsManager>(this), generation = showingAdsGeneration_] {
            if (self) self->StartRoutine(self->ClearShowingAdsAfter(generation));
        });
}

sg::Routine AdsManager::ClearShowingAdsAfter(std::uint64_t generation) {
    co_await sg::WaitSeconds{kShowingAdsClearSeconds};
    // If an advert shown as generation 5 closes and another opens a second later, the counter is 6
    // when this clear wakes with 5, and the flag stays up for the second advert.
    if (generation == showingAdsGeneration_) SetIsShowingAds(false);
}

void AdsManager::OnAdRevenuePaidEvent(const ImpressionData& impressionData) {
    sg::Log::Info("Paid Ad Revenue - Ads Type = " +
                  std::string(AdsTypeName(impressionData.ad_type)));
    QunAnalyticsManager::TrackAdImpression(impressionData);
}

}  // namespace slidegate
