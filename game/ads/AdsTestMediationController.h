// AdsTestMediationController.h: the ad test scene's adapter: the working adapter plus what the
// shipped one leaves empty (the banner's reload and the whole collapsible banner), so a developer
// can drive every format against the SDK.
#pragma once

#include "game/ads/MaxMediationController.h"

namespace slidegate {

class AdsTestMediationController : public MaxMediationController {
  public:
    void ShowBannerAds() override;
    void HideBannerAds() override;
    /// Makes the banner again; one that was meant to be on screen shows again once loaded.
    void RequestBannerAds() override;
    void DestroyBannerAds() override;

    void InitCollapsibleBannerAds(Action bannerLoadedSuccessCallback,
                                  Action bannerAdLoadedFailCallback,
                                  Action bannerAdsCollapsedCallback,
                                  Action bannerAdsExpandedCallback,
                                  Action bannerAdsDestroyedCallback,
                                  Action bannerAdsHideCallback) override;
    void RequestCollapsibleBannerAds(bool isOpenOnStart) override;
    void RefreshCollapsibleBannerAds() override;
    void ShowCollapsibleBannerAds() override;
    void HideCollapsibleBannerAds() override;
    void DestroyCollapsibleBannerAds() override;
    bool IsCollapsibleBannerLoaded() override { return m_IsCollapsibleBannerLoaded; }

  private:
    bool m_IsBannerWanted = false;
    bool m_IsCollapsibleBannerLoaded = false;
};

}  // namespace slidegate
