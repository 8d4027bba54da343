// AdsManager.h: the one object through which the game shows adverts: it binds each format to an
// adapter, takes its limits from the remote settings, and keeps the interstitial and rewarded
// pacing (capping, retries, the interstitial served in place of every so many rewards), the
// banners beside the game and the app-open adverts at start-up and on return.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/AdsMediationController.h"
#include "game/ads/SDKSetup.h"

namespace slidegate {

/// Placed in the start scene and kept across scene loads; the first manager wins, a later copy
/// destroys its node.
class AdsManager : public sg::Component {
  public:
    using Action = std::function<void()>;

    /// The manager, or nullptr before one is created.
    static AdsManager* Instance() { return m_Instance.get(); }
    /// Test mode asked for on the command line; it overrides the authored flag.
    static inline bool CheatAdsFromCommandLine = false;

    /// Test mode: adverts are skipped and count as watched.
    bool IsCheatAds = false;
    /// The set-up asset's path ("Config/SDKSetup"), read when the manager is created.
    std::string m_SDKSetupPath = "Config/SDKSetup";
    std::shared_ptr<SDKSetup> m_SDKSetup;
    AdsMediationType m_MainAdsMediationType = AdsMediationType::MAX;
    std::vector<AdsConfig> m_AdsConfigs;
    /// Adapters by network: 0 MAX, 1 ADMOB, 2 IRONSOURCE (an empty slot: no adapter).
    std::vector<sg::Ref<AdsMediationController>> m_AdsMediationControllers;

    double m_AdsLoadingCooldown = 0;
    double m_MaxLoadingCooldown = 5;
    double m_InterstitialCappingAdsCooldown = 0;
    double m_MaxInterstitialCappingTimeDay1 = 30;
    /// Read from the remote settings and logged; no rule uses it yet.
    double m_MaxInterstitialCappingTimeDay2 = 30;
    std::int32_t m_RewardInterruptCountTime = 0;
    std::int32_t m_MaxRewardInterruptCount = 6;
    bool m_IsActiveInterruptReward = true;
    bool m_IsUpdateRemoteConfigSuccess = false;

    // Banner, collapsible banner and MREC (AdsManagerBanner.cpp).
    static constexpr float banner_reset_time = 15;
    /// Seconds the banner has been showing since its last load outcome, show or reload.
    float BannerCountTime = 0;
    bool IsExpandedCollapsibleBanner = false;
    bool IsShowingCollapsibleBanner = false;
    bool IsAutoRefreshCollapsibleBanner = false;
    bool IsAutoRefreshExtendCollapsibleBanner = false;
    float m_AutoRefreshTimeCollapsibleBanner = 0;
    float m_RefreshTimeCounterCollapsibleBanner = 0;
    bool IsAutoCloseCollapsibleBanner = false;
    float m_AutoCloseTimeCollapsibleBanner = 20;
    float m_CloseTimeCounterCollapsibleBanner = 0;

    // App-open (AdsManagerAppOpen.cpp). Times are the device's wall clock, in Unix seconds.
    bool m_IsActiveAoaByRemoteConfig = true;
    bool m_IsActiveShowAdsFirstTime = true;
    bool m_IsDoneShowAdsFirstTime = false;
    double m_AoaTimeBetweenShow = 0;
    double m_AoaPauseTimeNeedToShowAds = 5;
    double m_CloseAdsTime = 0;
    double m_StartPauseTime = 0;

    template <class V>
    void Fields(V& v) {
        v("IsCheatAds", IsCheatAds);
        v("m_SDKSetup", m_SDKSetupPath);
        v("m_MainAdsMediationType", m_MainAdsMediationType);
        v("m_AdsConfigs", m_AdsConfigs);
        v("m_AdsMediationControllers", m_AdsMediationControllers);
        v("m_MaxLoadingCooldown", m_MaxLoadingCooldown);
        v("m_MaxInterstitialCappingTimeDay1", m_MaxInterstitialCappingTimeDay1);
        v("IsAutoRefreshCollapsibleBanner", IsAutoRefreshCollapsibleBanner);
        v("IsAutoRefreshExtendCollapsibleBanner", IsAutoRefreshExtendCollapsibleBanner);
        v("m_AutoRefreshTimeCollapsibleBanner", m_AutoRefreshTimeCollapsibleBanner);
        v("IsAutoCloseCollapsibleBanner", IsAutoCloseCollapsibleBanner);
        v("m_AutoCloseTimeCollapsibleBanner", m_AutoCloseTimeCollapsibleBanner);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Going to the background and coming back: the app-open advert on return.
    void OnApplicationPause(bool paused) override;

    // Set-up and routing.
    void InitConfig();
    void InitAdsMediation();
    /// The SDK of that network is up: set up every format it serves.
    void InitAdsType(AdsMediationType adsMediationType);
    void SetupInterstitial(AdsMediationType adsMediationType);
    void SetupRewardVideo(AdsMediationType adsMediationType);
    AdsConfig* GetAdsConfig(AdsType adsType);
    AdsMediationController* GetSelectedMediation(AdsType adsType);
    AdsMediationController* GetAdsMediationController(AdsMediationType adsMediationType);
    AdsConfig* BannerAdsConfig() { return GetAdsConfig(AdsType::BANNER); }
    AdsConfig* CollapsibleBannerAdsConfig() { return GetAdsConfig(AdsType::COLLAPSIBLE_BANNER); }
    AdsConfig* InterstitialAdsConfig() { return GetAdsConfig(AdsType::INTERSTITIAL); }
    AdsConfig* RewardVideoAdsConfig() { return GetAdsConfig(AdsType::REWARDED); }
    AdsConfig* MRecAdsConfig() { return GetAdsConfig(AdsType::MREC); }
    AdsConfig* AppOpenAdsConfig() { return GetAdsConfig(AdsType::APP_OPEN); }

    // Authoring-time sync of the adapters with the set-up asset.
    void UpdateAdsMediationConfig();
    void UpdateAdsMediationConfig(std::shared_ptr<SDKSetup> sdkSetup);
    void UpdateMaxMediation();
    void UpdateAdmobMediation() {}

    /// Handler of "UpdateRemoteConfigs": takes the pacing limits from the remote settings.
    void UpdateRemoteConfigs();

    // Interstitial. A request that cannot be served (capped, nothing loaded) runs no action.
    void ShowInterstitial(Action closedCallback, Action showSuccessCallback, bool isTracking,
                          bool isSkipCapping);
    void ShowSelectedInterstitialAd(Action showSuccessCallback);
    void RequestInterstitial();
    bool IsInterstitialAdLoaded();
    bool IsReadyToShowInterstitial();
    void ResetAdsLoadingCooldown() { m_AdsLoadingCooldown = m_MaxLoadingCooldown; }
    void ResetAdsInterstitialCappingTime() {
        m_InterstitialCappingAdsCooldown = m_MaxInterstitialCappingTimeDay1;
    }

    // Rewarded.
    /// false when nothing could be shown (no rewarded advert, nor an interstitial in its
    /// place, is loaded): neither action will run.
    bool ShowRewardVideo(const std::string& rewardedPlacement, Action successCallback,
                         Action failedCallback);
    void RequestRewardVideo();
    bool IsRewardVideoLoaded();
    bool IsReadyToShowRewardVideo() { return IsRewardVideoLoaded(); }
    bool IsReadyToShowRewardInterrupt() const {
        return m_RewardInterruptCountTime >= m_MaxRewardInterruptCount;
    }
    void ResetRewardInterruptCount() { m_RewardInterruptCountTime = 0; }

    // Banner.
    void SetupBannerAds(AdsMediationType adsMediationType);
    void ShowBannerAds();
    void HideBannerAds();
    void RequestBanner();
    void DestroyBanner();
    bool IsBannerLoaded();
    bool IsBannerShowing() const { return m_IsBannerShowing; }
    /// Reloads a banner that has been showing for banner_reset_time.
    void UpdateBanner();
    void OnBannerLoadedSucess();
    void OnBannerLoadedFail();
    void OnBannerCollapsed();
    void OnBannerExpanded();

    // Collapsible banner. `closeCallback` runs when the close timer hides it.
    void SetupCollapsibleBannerAds(AdsMediationType adsMediationType);
    void SetupCollapsibleBannerAdMediation(AdsMediationType adsMediationType);
    void ShowCollapsibleBannerAds(bool isAutoClose, Action closeCallback);
    void HideCollapsibleBannerAds();
    void DestroyCollapsibleBanner();
    void RefreshCollapsibleBanner();
    void RequestCollapsibleBanner();
    bool IsCollapsibleBannerLoaded();
    bool IsCollapsibleBannerExpended() const { return IsExpandedCollapsibleBanner; }
    bool IsCollapsibleBannerShowing() const { return IsShowingCollapsibleBanner; }
    bool IsCollapsibleBannerShowingTimeOut() const {
        return m_CloseTimeCounterCollapsibleBanner <= 0;
    }
    /// The close and refresh timers, run between a collapse (or a load) and the next expand.
    void UpdateCollapsibleBanner(float dt);
    void OnCollapsibleBannerLoadedSucess();
    void OnCollapsibleBannerLoadedFail();
    void OnCollapsibleBannerCollapsed();
    void OnCollapsibleBannerExpanded();
    void OnCollapsibleBannerDestroyed();
    void OnCollapsibleBannerHide();

    // MREC: it takes the banner's place.
    void SetupMRecAds(AdsMediationType adsMediationType);
    void ShowMRecAds();
    void HideMRecAds();
    bool IsMRecLoaded();
    bool IsMRecShowing() const { return m_IsMRecShowing; }
    void OnMRecAdLoadedEvent() {}
    void OnMRecAdLoadFailedEvent() {}
    void OnMRecAdClickedEvent() {}
    void OnMRecAdExpandedEvent() { m_IsMRecShowing = true; }
    void OnMRecAdCollapsedEvent() { m_IsMRecShowing = false; }

    // App-open.
    void SetupAppOpenAds(AdsMediationType adsMediationType);
    /// Applies the app-open remote settings; part of UpdateRemoteConfigs.
    void UpdateAOARemoteConfig();
    /// Shows one app-open advert once the remote settings are in, if one loads soon enough.
    void ShowAdsFirstTime();
    /// Shows one when every rule allows it.
    void ShowAppOpenAds();
    /// Shows one whenever one is loaded (outside test mode).
    void ForceShowAppOpenAds();
    /// ShowAppOpenAds after 0.3 s.
    void DelayShowAppOpenAds();
    bool IsAppOpenAdsReady();
    /// The remote switch, no full-screen advert on screen, and the spacing since the last close.
    bool IsActiveAppOpenAds();
    bool IsAppOpenAdsLoaded();
    void RequestAppOpenAds();
    void OnAppOpenAdLoadedEvent();
    void OnAppOpenAdLoadFailedEvent();
    void OnAppOpenAdClosedEvent();
    void OnAppOpenAdDisplayedEvent();
    void OnAppOpenAdFailedToDisplayEvent();

    /// A full-screen advert covers the game at this moment (not the 2 s after it closed).
    bool IsFullScreenAdOnScreen();
    /// A full-screen advert is on screen, or closed less than 2 s ago.
    bool IsShowingAds() const { return m_IsShowingAds; }
    void SetIsShowingAds(bool isShowing);
    /// true sets the flag at once and cancels any clear still pending; false clears it 2 s
    /// after the next frame.
    void MarkShowingAds(bool isShowing);
    void OnAdRevenuePaidEvent(const ImpressionData& impressionData);

    // Handlers handed to the adapters.
    void OnInterstitialAdClosed();
    void OnInterstitialAdSuccessToLoad();
    void OnInterstitialAdFailedToLoad();
    void OnInterstitialAdShowSuccess();
    void OnInterstitialAdShowFail();
    void OnRewardVideoClosed(bool isWatchedSuccess);
    void OnRewardVideoLoadSuccess();
    void OnRewardVideoLoadFail();
    void OnRewardVideoStart();
    void OnRewardVideoEarnSuccess();
    void OnRewardVideoShowFail();

  private:
    /// The steps every format's set-up shares: only for the format's own network, and only
    /// when the set-up asset has the format in use; `attach` sets up each of its adapters.
    /// Banners and app-open adverts are left out in test mode. `beforeEnd` runs after the
    /// adapters are set up, before the end text.
    void SetupFormat(AdsType adsType, AdsMediationType adsMediationType, const char* startText,
                     const char* endText,
                     const std::function<void(AdsMediationController&)>& attach,
                     bool skippedInTestMode = false, const Action& beforeEnd = nullptr);
    /// `method` on this manager, skipped once it is gone.
    Action Bound(void (AdsManager::*method)());
    sg::Routine ClearShowingAdsAfter(std::uint64_t generation);
    sg::Routine SetupCollapsibleBannerAfterDelay(AdsMediationType adsMediationType);
    sg::Routine ShowAdsFirstTimeRoutine();
    sg::Routine ShowAppOpenAdsAfterDelay();
    /// Seconds of the wall clock since `since`.
    static double SecondsSince(double since);

    Action m_InterstitialAdCloseCallback;
    Action m_InterstitialAdShowSuccessCallback;
    std::string m_RewardedPlacement;
    Action m_RewardedVideoEarnSuccessCallback;
    Action m_RewardedVideoShowFailCallback;
    bool m_IsShowingAds = false;
    /// Bumped by MarkShowingAds(true): a clear queued before it no longer applies.
    std::uint64_t showingAdsGeneration_ = 0;
    /// A rewarded advert was asked to show and has not been displayed yet.
    bool rewardedShowPending_ = false;
    bool m_IsBannerShowing = false;
    bool m_IsMRecShowing = false;
    Action m_CollapsibleBannerCloseCallback;

    static inline sg::Ref<AdsManager> m_Instance;
};

}  // namespace slidegate
