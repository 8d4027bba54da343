// AdsManager.h: the one object through which the game shows adverts: it binds each format to an
// adapter, takes its limits from the remote settings, and keeps the interstitial and rewarded
// pacing (capping, retries, the interstitial served in place of every so many rewards).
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

    template <class V>
    void Fields(V& v) {
        v("IsCheatAds", IsCheatAds);
        v("m_SDKSetup", m_SDKSetupPath);
        v("m_MainAdsMediationType", m_MainAdsMediationType);
        v("m_AdsConfigs", m_AdsConfigs);
        v("m_AdsMediationControllers", m_AdsMediationControllers);
        v("m_MaxLoadingCooldown", m_MaxLoadingCooldown);
        v("m_MaxInterstitialCappingTimeDay1", m_MaxInterstitialCappingTimeDay1);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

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
    void ShowRewardVideo(const std::string& rewardedPlacement, Action successCallback,
                         Action failedCallback);
    void RequestRewardVideo();
    bool IsRewardVideoLoaded();
    bool IsReadyToShowRewardVideo() { return IsRewardVideoLoaded(); }
    bool IsReadyToShowRewardInterrupt() const {
        return m_RewardInterruptCountTime >= m_MaxRewardInterruptCount;
    }
    void ResetRewardInterruptCount() { m_RewardInterruptCountTime = 0; }

    // Banner: forwarded to the banner's adapter.
    void ShowBannerAds();
    void HideBannerAds();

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
    void SetupFormat(AdsType adsType, AdsMediationType adsMediationType, const char* startText,
                     const char* endText,
                     const std::function<void(AdsMediationController&)>& attach);
    /// `method` on this manager, skipped once it is gone.
    Action Bound(void (AdsManager::*method)());
    sg::Routine ClearShowingAdsAfter(std::uint64_t generation);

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

    static inline sg::Ref<AdsManager> m_Instance;
};

}  // namespace slidegate
