// AdsMediationController.cpp: what every adapter does by default: keep the callbacks.
#include "game/ads/AdsMediationController.h"

namespace slidegate {

void AdsMediationController::Init() {
    // Nothing else sets this flag in the base, so an override must call this method or set the
    // flag itself.
    IsInited = true;
}

// Only stores the callbacks and asks for no advert; a second call replaces the first set.
// Parameters come by value and are moved into the fields, which saves a second copy of each
// std::function.
void AdsMediationController::InitBannerAds(Action bannerLoadedSuccessCallback,
                                           Action bannerAdLoadedFailCallback,
                                           Action bannerAdsCallback,
                                           Action bannerAdsExpandedCallback) {
    m_BannerAdLoadedSuccessCallback = std::move(bannerLoadedSuccessCallback);
    m_BannerAdLoadedFailCallback = std::move(bannerAdLoadedFailCallback);
    // The parameter's name does not say so, but this is the collapse callback; the manager passes
    // OnBannerCollapsed in this place.
    m_BannerAdsCollapsedCallback = std::move(bannerAdsCallback);
    m_BannerAdsExpandedCallback = std::move(bannerAdsExpandedCallback);
}

// An override that hooks network events should call this before it makes a request, as the test
// adapter does; otherwise an early event would find empty callbacks and Run would skip them.
void AdsMediationController::InitCollapsibleBannerAds(Action bannerLoadedSuccessCallback,
                                                      Action bannerAdLoadedFailCallback,
                                                      Action bannerAdsCollapsedCallback,
                                                      Action bannerAdsExpandedCallback,
                                                      Action bannerAdsDestroyedCallback,
                                                      Action bannerAdsHideCallback) {
    m_CollapsibleBannerAdLoadedSuccessCallback = std::move(bannerLoadedSuccessCallback);
    m_CollapsibleBannerAdLoadedFailCallback = std::move(bannerAdLoadedFailCallback);
    m_CollapsibleBannerAdsCollapsedCallback = std::move(bannerAdsCollapsedCallback);
    m_CollapsibleBannerAdsExpandedCallback = std::move(bannerAdsExpandedCallback);
    // The last two callbacks answer the adapter's own destroy and hide operations. The manager
    // relies on the hide one to clear its showing flag.
    m_CollapsibleBannerAdsDestroyedCallback = std::move(bannerAdsDestroyedCallback);
    m_CollapsibleBannerAdsHideCallback = std::move(bannerAdsHideCallback);
}

// The close callback comes first here, while the banner, MREC and app-open set-ups start with the
// loaded one. All five share a type, so a wrong order compiles.
void AdsMediationController::InitInterstitialAd(Action adClosedCallback,
                                                Action adLoadSuccessCallback,
                                                Action adLoadFailedCallback,
                                                Action adShowSuccessCallback,
                                                Action adShowFailCallback) {
    m_InterstitialAdCloseCallback = std::move(adClosedCallback);
    m_InterstitialAdLoadSuccessCallback = std::move(adLoadSuccessCallback);
    m_InterstitialAdLoadFailCallback = std::move(adLoadFailedCallback);
    m_InterstitialAdShowSuccessCallback = std::move(adShowSuccessCallback);
    m_InterstitialAdShowFailCallback = std::move(adShowFailCallback);
}

// Stores the callbacks that last across shows. The earned and show-failed ones belong to a single
// show and arrive through ShowRewardVideoAd.
void AdsMediationController::InitRewardVideoAd(ClosedAction videoClosed, Action videoLoadSuccess,
                                               Action videoLoadFailed, Action videoStart) {
    // The only callback with an argument: it is told whether the video was watched successfully.
    m_RewardedVideoCloseCallback = std::move(videoClosed);
    m_RewardedVideoLoadSuccessCallback = std::move(videoLoadSuccess);
    m_RewardedVideoLoadFailedCallback = std::move(videoLoadFailed);
    m_RewardedVideoShowStartCallback = std::move(videoStart);
}

// Shows nothing by itself; it only keeps the two outcomes for this show. An override needs to call
// it, or store them itself, before an outcome can be reported.
void AdsMediationController::ShowRewardVideoAd(Action successCallback, Action failedCallback) {
    // Replaces the callback of the previous show, so a late outcome of that show would reach the
    // new caller. A null one is stored as empty and skipped by Run.
    m_RewardedVideoEarnSuccessCallback = std::move(successCallback);
    m_RewardedVideoShowFailCallback = std::move(failedCallback);
}

// The order is loaded, failed, clicked, expanded, collapsed, with expansion ahead of collapse,
// unlike the banner set-ups.
void AdsMediationController::InitRMecAds(Action adLoadedCallback, Action adLoadFailedCallback,
                                         Action adClickedCallback, Action adExpandedCallback,
                                         Action adCollapsedCallback) {
    m_MRecAdLoadedCallback = std::move(adLoadedCallback);
    m_MRecAdLoadFailCallback = std::move(adLoadFailedCallback);
    m_MRecAdClickedCallback = std::move(adClickedCallback);
    m_MRecAdExpandedCallback = std::move(adExpandedCallback);
    m_MRecAdCollapsedCallback = std::move(adCollapsedCallback);
}

// The first three callbacks follow the advert's loading and closing; the last two tell whether a
// show succeeded, so a failure to display stays apart from a failure to load.
void AdsMediationController::InitAppOpenAds(Action adLoadedCallback, Action adLoadFailedCallback,
                                            Action adClosedCallback, Action adDisplayedCallback,
                                            Action adFailedToDisplayCallback) {
    m_AppOpenAdLoadedCallback = std::move(adLoadedCallback);
    m_AppOpenAdLoadFailedCallback = std::move(adLoadFailedCallback);
    m_AppOpenAdClosedCallback = std::move(adClosedCallback);
    m_AppOpenAdDisplayedCallback = std::move(adDisplayedCallback);
    m_AppOpenAdFailedToDisplayCallback = std::move(adFailedToDisplayCallback);
}

}  // namespace slidegate
