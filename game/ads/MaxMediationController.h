// MaxMediationController.h: the working ad adapter: drives the ad mediation SDK for
// interstitial, rewarded, app-open, banner and MREC adverts and passes each outcome up.
#pragma once

#include <string>

#include "game/ads/AdsMediationController.h"
#include "game/ads/SDKSetup.h"
#include "sdk/AdMediation.h"

namespace slidegate {

class MaxMediationController : public AdsMediationController {
  public:
    /// The SDK key and one unit identifier per format.
    MaxAdSetup m_MaxAdConfig;
    sdk::BannerPosition m_BannerPosition = sdk::BannerPosition::BottomCenter;

    template <class V>
    void Fields(V& v) {
        AdsMediationController::Fields(v);
        v("m_MaxAdConfig", m_MaxAdConfig);
        v("m_BannerPosition", m_BannerPosition);
    }

    /// Once: hands the SDK its key and starts it; when it is up the ads manager sets up every
    /// format served by this network.
    void Init() override;

    void InitInterstitialAd(Action adClosedCallback, Action adLoadSuccessCallback,
                            Action adLoadFailedCallback, Action adShowSuccessCallback,
                            Action adShowFailCallback) override;
    void ShowInterstitialAd() override;
    void RequestInterstitialAd() override;
    bool IsInterstitialLoaded() override;

    void InitRewardVideoAd(ClosedAction videoClosed, Action videoLoadSuccess,
                           Action videoLoadFailed, Action videoStart) override;
    void RequestRewardVideoAd() override;
    /// The earn-success action runs at most once per show: at the reward on Android (at
    /// once) and iOS (next frame), elsewhere on the frame after the advert is hidden.
    void ShowRewardVideoAd(Action successCallback, Action failedCallback) override;
    bool IsRewardVideoLoaded() override;

    void InitBannerAds(Action bannerLoadedSuccessCallback, Action bannerAdLoadedFailCallback,
                       Action bannerAdsCallback, Action bannerAdsExpandedCallback) override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    bool IsBannerLoaded() override { return m_IsBannerLoaded; }

    void InitRMecAds(Action adLoadedCallback, Action adLoadFailedCallback, Action adClickedCallback,
                     Action adExpandedCallback, Action adCollapsedCallback) override;
    void ShowMRecAds() override;
    void HideMRecAds() override;
    bool IsMRecLoaded() override { return m_IsMRecLoaded; }

    void InitAppOpenAds(Action adLoadedCallback, Action adLoadFailedCallback,
                        Action adClosedCallback, Action adDisplayedCallback,
                        Action adFailedToDisplayCallback) override;
    void ShowAppOpenAds() override;
    void RequestAppOpenAds() override;
    bool IsAppOpenAdsLoaded() override;
    bool IsFullScreenAdOnScreen() override;

    AdsMediationType GetAdsMediationType() override { return AdsMediationType::MAX; }

  protected:
    void OnAdRevenuePaidEvent(AdsType adsType, const std::string& adUnitId,
                              const sdk::AdInfo& impressionData);
    /// Runs `handler` on this adapter while it lives.
    template <class F>
    auto Guarded(F handler) {
        return [self = sg::Ref<MaxMediationController>(this), handler](const std::string& unit,
                                                                       const auto&... args) {
            if (self) handler(*self, unit, args...);
        };
    }

    bool m_IsBannerLoaded = false;

  private:
    bool m_IsWatchSuccess = false;
    bool m_IsMRecLoaded = false;
};

}  // namespace slidegate
