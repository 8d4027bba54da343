// AdsMediationController.h: the base of the ad adapters: one set of operations for every ad
// format, with the manager's callbacks stored at each format's set-up. The base does nothing
// and reports nothing loaded; an adapter overrides what its network offers.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/ads/AdsTypes.h"
#include "game/services/ImpressionData.h"

namespace slidegate {

// Control runs both ways: the manager calls the virtual operations, and the adapter answers
// through the stored callbacks, normally by way of Run. The class is abstract because of
// GetAdsMediationType, so only a derived adapter can be created.
class AdsMediationController : public sg::Component {
  public:
    using Action = std::function<void()>;
    using ClosedAction = std::function<void(bool isWatchedSuccess)>;
    using RevenueAction = std::function<void(const ImpressionData&)>;

    // The adapter's switch, on by default; IsActiveAdsType returns it unless overridden.
    bool m_IsActive = true;
    /// Set once Init has run.
    bool IsInited = false;

    // Hands the visitor a name and a reference for each field it may handle. IsInited is left out
    // because it is run-time state set by Init.
    template <class V>
    void Fields(V& v) {
        v("m_IsActive", m_IsActive);
    }

    // Returned by reference so that the owner can assign the callback through it; no Init method
    // in this class sets it.
    RevenueAction& AdRevenuePaidCallback() { return m_AdRevenuePaidCallback; }
    // A writable reference: assigning through it switches the adapter on or off.
    bool& IsActive() { return m_IsActive; }

    virtual void Init();

    virtual void InitBannerAds(Action bannerLoadedSuccessCallback,
                               Action bannerAdLoadedFailCallback, Action bannerAdsCallback,
                               Action bannerAdsExpandedCallback);
    // The manager's reload calls DestroyBannerAds and then this. An adapter that leaves both empty
    // simply keeps its banner through each reload.
    virtual void RequestBannerAds() {}
    virtual void ShowBannerAds() {}
    virtual void HideBannerAds() {}
    virtual void DestroyBannerAds() {}
    // False keeps callers from counting on an advert when an adapter does not override this.
    virtual bool IsBannerLoaded() { return false; }

    virtual void InitCollapsibleBannerAds(Action bannerLoadedSuccessCallback,
                                          Action bannerAdLoadedFailCallback,
                                          Action bannerAdsCollapsedCallback,
                                          Action bannerAdsExpandedCallback,
                                          Action bannerAdsDestroyedCallback,
                                          Action bannerAdsHideCallback);
    // The manager passes false for the flag, and the empty default ignores it.
    virtual void RequestCollapsibleBannerAds(bool /*isOpenOnStart*/) {}
    virtual void RefreshCollapsibleBannerAds() {}
    virtual void ShowCollapsibleBannerAds() {}
    // An override must run m_CollapsibleBannerAdsHideCallback, since the manager clears its
    // showing flag there and not in its own hide method.
    virtual void HideCollapsibleBannerAds() {}
    // The manager clears its showing flag itself after this call, so the destroyed callback is a
    // second notice and not the only one.
    virtual void DestroyCollapsibleBannerAds() {}
    virtual bool IsCollapsibleBannerLoaded() { return false; }

    virtual void InitInterstitialAd(Action adClosedCallback, Action adLoadSuccessCallback,
                                    Action adLoadFailedCallback, Action adShowSuccessCallback,
                                    Action adShowFailCallback);
    virtual void ShowInterstitialAd() {}
    virtual void RequestInterstitialAd() {}
    virtual bool IsInterstitialLoaded() { return false; }

    virtual void InitRewardVideoAd(ClosedAction videoClosed, Action videoLoadSuccess,
                                   Action videoLoadFailed, Action videoStart);
    virtual void RequestRewardVideoAd() {}
    // Not empty like the other show operations: the base stores both callbacks, so an override
    // should call it first.
    virtual void ShowRewardVideoAd(Action successCallback, Action failedCallback);
    virtual bool IsRewardVideoLoaded() { return false; }

    virtual void InitRMecAds(Action adLoadedCallback, Action adLoadFailedCallback,
                             Action adClickedCallback, Action adExpandedCallback,
                             Action adCollapsedCallback);
    virtual void ShowMRecAds() {}
    virtual void HideMRecAds() {}
    virtual bool IsMRecLoaded() { return false; }

    virtual void InitAppOpenAds(Action adLoadedCallback, Action adLoadFailedCallback,
                                Action adClosedCallback, Action adDisplayedCallback,
                                Action adFailedToDisplayCallback);
    virtual void ShowAppOpenAds() {}
    virtual void RequestAppOpenAds() {}
    virtual bool IsAppOpenAdsLoaded() { return false; }

    /// A full-screen advert of this network covers the game now (from its show to its close).
    virtual bool IsFullScreenAdOnScreen() { return false; }

    /// The adapter's own switch; the format is not looked at.
    virtual bool IsActiveAdsType(AdsType /*adsType*/) { return m_IsActive; }
    // The one operation with no default, as the base belongs to no network.
    virtual AdsMediationType GetAdsMediationType() = 0;

  protected:
    /// Runs a stored action only when one is set.
    static void Run(const Action& action) {
        // Calling an empty std::function throws std::bad_function_call, and callbacks stay empty
        // until their format is set up, or for good when null is passed.
        if (action) action();
    }

    // Carries the impression's data, so Run cannot take it; an adapter has to check for an empty
    // one itself.
    RevenueAction m_AdRevenuePaidCallback;

    // Filled by InitBannerAds and empty before it.
    Action m_BannerAdLoadedSuccessCallback;
    Action m_BannerAdLoadedFailCallback;
    Action m_BannerAdsCollapsedCallback;
    Action m_BannerAdsExpandedCallback;

    // Filled by InitCollapsibleBannerAds. The adapter runs them, while the timers they drive live
    // in the manager.
    Action m_CollapsibleBannerAdLoadedSuccessCallback;
    Action m_CollapsibleBannerAdLoadedFailCallback;
    Action m_CollapsibleBannerAdsCollapsedCallback;
    Action m_CollapsibleBannerAdsExpandedCallback;
    Action m_CollapsibleBannerAdsDestroyedCallback;
    Action m_CollapsibleBannerAdsHideCallback;

    // Filled once by InitInterstitialAd and used for every later show, with no callback belonging
    // to a single show.
    Action m_InterstitialAdCloseCallback;
    Action m_InterstitialAdLoadSuccessCallback;
    Action m_InterstitialAdLoadFailCallback;
    Action m_InterstitialAdShowSuccessCallback;
    Action m_InterstitialAdShowFailCallback;

    // Takes a bool, so it does not fit Run either and needs its own check before the call.
    ClosedAction m_RewardedVideoCloseCallback;
    Action m_RewardedVideoLoadSuccessCallback;
    Action m_RewardedVideoLoadFailedCallback;
    // Set by ShowRewardVideoAd together with the show-failed callback, unlike its neighbours from
    // InitRewardVideoAd; both stay until the next show replaces them.
    Action m_RewardedVideoEarnSuccessCallback;
    Action m_RewardedVideoShowStartCallback;
    Action m_RewardedVideoShowFailCallback;

    // Filled by InitRMecAds; the base itself never runs them.
    Action m_MRecAdLoadedCallback;
    Action m_MRecAdLoadFailCallback;
    Action m_MRecAdClickedCallback;
    Action m_MRecAdExpandedCallback;
    Action m_MRecAdCollapsedCallback;

    // Filled by InitAppOpenAds. Failed loading and failed display have separate callbacks, so an
    // adapter must choose the one that matches the stage.
    Action m_AppOpenAdLoadedCallback;
    Action m_AppOpenAdLoadFailedCallback;
    Action m_AppOpenAdClosedCallback;
    Action m_AppOpenAdDisplayedCallback;
    Action m_AppOpenAdFailedToDisplayCallback;
};

}  // namespace slidegate
