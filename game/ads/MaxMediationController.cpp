// MaxMediationController.cpp: the SDK's subscriptions in their order, its log lines, and the
// platform's way of handing a reward over.
#include "game/ads/MaxMediationController.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/ads/AdsManager.h"
#include "game/services/EventManager.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

// Connects the game's ads layer to the ad mediation SDK and turns SDK events into the callbacks
// that layer supplied. Init starts the SDK, whose initialised event sends the ads manager to set
// up the formats. Each format's Init method hands its callbacks to the base class and subscribes
// to that format's events; the request, show and ready methods then name the format and its unit
// identifier. Results return through Guarded handlers, which read the callback members when the
// event fires. Rewarded adverts also share m_IsWatchSuccess between the show, reward and hidden
// steps.
sdk::SimulatedAdNetwork& Sdk() {
    return sdk::App::DefaultInstance().adMediation();
}

/// The SDK whose initialised notification has a handler; one per program run.
std::weak_ptr<sdk::SimulatedAdNetwork>& InitialisedHandlerOf() {
    // Starts empty, so the first Init finds no match and subscribes. A weak pointer does not keep
    // the SDK alive, and it reads as null once that SDK is destroyed.
    static std::weak_ptr<sdk::SimulatedAdNetwork> network;
    return network;
}

// Joins the code's name and the SDK's message with a dash, for the display-failure log lines.
std::string ErrorText(const sdk::ErrorInfo& error) {
    return std::string(sdk::ErrorCodeName(error.code)) + " - " + error.message;
}

}  // namespace

void MaxMediationController::Init() {
    // The flag is set before the SDK is started, so a call that comes back to Init during the
    // start returns here.
    if (IsInited) return;
    IsInited = true;
    sdk::SimulatedAdNetwork& network = Sdk();
    // IsInited guards one adapter, while this guards the SDK: a second adapter in the same run
    // finds the network already recorded and adds no second handler, so one notification does not
    // set the formats up twice. If the recorded SDK is gone, lock() gives null, which differs from
    // the current address, and the handler is added to the new one.
    if (InitialisedHandlerOf().lock().get() != &network) {
        InitialisedHandlerOf() = network.weak_from_this();
        // The handler captures nothing and looks the manager up when the event fires, so it can
        // outlast the adapter that added it. With no manager at that moment it only logs.
        network.OnSdkInitializedEvent.push_back([] {
            sg::Log::Info("MAX SDK Initialized");
            if (AdsManager* manager = AdsManager::Instance())
                manager->InitAdsType(AdsMediationType::MAX);
        });
    }
    // The key is set and the handler is in place before the start, so a notification sent from
    // inside InitializeSdk is still heard.
    network.SetSdkKey(m_MaxAdConfig.SDKKey());
    network.InitializeSdk();
}

// Interstitial ---------------------------------------------------------------------------------

void MaxMediationController::InitInterstitialAd(Action adClosedCallback,
                                                Action adLoadSuccessCallback,
                                                Action adLoadFailedCallback,
                                                Action adShowSuccessCallback,
                                                Action adShowFailCallback) {
    // The callbacks go to the base class before a handler is added or a load requested. The
    // parameters are moved from here and must not be used below; the handlers read the members
    // instead.
    AdsMediationController::InitInterstitialAd(
        std::move(adClosedCallback), std::move(adLoadSuccessCallback),
        std::move(adLoadFailedCallback), std::move(adShowSuccessCallback),
        std::move(adShowFailCallback));
    sg::Log::Info("Init MAX Interstitial");
    // The events are fetched by format, and += adds to what is already there. A second call on the
    // same adapter would run each callback twice per event, so call this once per adapter.
    sdk::AdEvents& events = Sdk().Events(sdk::AdFormat::Interstitial);
    events.OnAdLoadedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("Load MAX Interstitial Success");
            Run(self.m_InterstitialAdLoadSuccessCallback);
        });
    events.OnAdLoadFailedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::ErrorInfo&) {
            sg::Log::Info("Load MAX Interstitial Fail");
            Run(self.m_InterstitialAdLoadFailCallback);
        });
    // The error goes into the log only; the callback takes no argument, so the layer above learns
    // that the show failed but not why.
    events.OnAdDisplayFailedEvent += Guarded([](MaxMediationController& self, const std::string&,
                                                const sdk::ErrorInfo& error, const sdk::AdInfo&) {
        sg::Log::Info("MAX Interstitial Display Fail: " + ErrorText(error));
        Run(self.m_InterstitialAdShowFailCallback);
    });
    events.OnAdHiddenEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("Interstitial dismissed");
            Run(self.m_InterstitialAdCloseCallback);
        });
    events.OnAdRevenuePaidEvent +=
        Guarded([](MaxMediationController& self, const std::string& unit, const sdk::AdInfo& info) {
            // The handler supplies the game's own advert type, because it knows which format it
            // was subscribed to.
            self.OnAdRevenuePaidEvent(AdsType::INTERSTITIAL, unit, info);
        });
    events.OnAdDisplayedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Interstitial Displayed");
            Run(self.m_InterstitialAdShowSuccessCallback);
        });
    // The load comes last, once the handlers are in place, so that even an outcome reported during
    // the call reaches them.
    RequestInterstitialAd();
}

// Serves the first load and the later ones. The close and failure handlers only pass the event up
// and do not load again, so the layer above has to call this for the next advert.
void MaxMediationController::RequestInterstitialAd() {
    sg::Log::Info("Request MAX Interstitial");
    Sdk().LoadAd(sdk::AdFormat::Interstitial, m_MaxAdConfig.InterstitialAdUnitID());
}

// Does not check that an advert is ready; ask IsInterstitialLoaded first. The outcome comes back
// later through the displayed, display-failed and hidden handlers.
void MaxMediationController::ShowInterstitialAd() {
    sg::Log::Info("Show MAX Interstitial");
    Sdk().ShowAd(sdk::AdFormat::Interstitial, m_MaxAdConfig.InterstitialAdUnitID());
}

// Asks the SDK at each call, unlike the banner and MREC answers, which come from flags kept by the
// load handlers.
bool MaxMediationController::IsInterstitialLoaded() {
    return Sdk().IsAdReady(sdk::AdFormat::Interstitial, m_MaxAdConfig.InterstitialAdUnitID());
}

// Rewarded -------------------------------------------------------------------------------------

void MaxMediationController::InitRewardVideoAd(ClosedAction videoClosed, Action videoLoadSuccess,
                                               Action videoLoadFailed, Action videoStart) {
    // The earn action is not among these callbacks: it differs from show to show and comes in with
    // ShowRewardVideoAd.
    AdsMediationController::InitRewardVideoAd(std::move(videoClosed), std::move(videoLoadSuccess),
                                              std::move(videoLoadFailed), std::move(videoStart));
    sg::Log::Info("Init MAX RewardedVideoAd");
    sdk::AdEvents& events = Sdk().Events(sdk::AdFormat::Rewarded);
    events.OnAdDisplayedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("RewardedVideoAd MAX Displayed");
            Run(self.m_RewardedVideoShowStartCallback);
        });
    events.OnAdDisplayFailedEvent += Guarded([](MaxMediationController& self, const std::string&,
                                                const sdk::ErrorInfo& error, const sdk::AdInfo&) {
        sg::Log::Info("RewardedVideoAd MAX Display Fail: " + ErrorText(error));
        // Passed up as a failed load: the manager retries and counts it for rotation.
        Run(self.m_RewardedVideoLoadFailedCallback);
    });
    events.OnAdClickedEvent +=
        Guarded([](MaxMediationController&, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("RewardedVideoAd MAX Clicked");
        });
    events.OnAdReceivedRewardEvent += Guarded([](MaxMediationController& self, const std::string&,
                                                 const sdk::Reward& reward, const sdk::AdInfo&) {
        sg::Log::Info("RewardedVideoAd MAX Received Reward: " + reward.label + " x" +
                      std::to_string(reward.amount));
        // Set before the check below, so the close callback reports a watched advert even when the
        // show was given no earn action.
        self.m_IsWatchSuccess = true;
        if (!self.m_RewardedVideoEarnSuccessCallback) return;
        switch (sg::Application::platform()) {
            case sg::RuntimePlatform::IPhonePlayer:
                sg::Log::Info("Watch video Success Callback!");
                EventManager::AddEventNextFrame(self.m_RewardedVideoEarnSuccessCallback);
                // Clearing the member once the action is queued keeps the hidden handler from
                // handing the same reward over again.
                self.m_RewardedVideoEarnSuccessCallback = nullptr;
                break;
            // The action runs inside the SDK's reward event, so it must not assume that the advert
            // has already closed.
            case sg::RuntimePlatform::Android: {
                sg::Log::Info("Watch video Success Callback!");
                const Action earned = std::move(self.m_RewardedVideoEarnSuccessCallback);
                earned();
                self.m_RewardedVideoEarnSuccessCallback = nullptr;
                break;
            }
            case sg::RuntimePlatform::Desktop:
                break;  // handed over once the advert is hidden
        }
    });
    events.OnAdHiddenEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("RewardedVideoAd MAX Hidden");
            // Nothing is queued when the advert was closed before its reward, as the flag is
            // false, or when the reward was already handed over, as the member is null. On desktop
            // a watched advert still has both, so its action is queued here.
            if (self.m_RewardedVideoEarnSuccessCallback && self.m_IsWatchSuccess) {
                EventManager::AddEventNextFrame(self.m_RewardedVideoEarnSuccessCallback);
                self.m_RewardedVideoEarnSuccessCallback = nullptr;
            }
            // Runs within this event, so on desktop it comes before the earn action: a watched
            // advert calls close with true now, and the reward follows on the next frame.
            if (self.m_RewardedVideoCloseCallback)
                self.m_RewardedVideoCloseCallback(self.m_IsWatchSuccess);
        });
    events.OnAdLoadedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("RewardedVideoAd MAX Loaded Success");
            Run(self.m_RewardedVideoLoadSuccessCallback);
        });
    events.OnAdLoadFailedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::ErrorInfo&) {
            sg::Log::Info("RewardedVideoAd MAX Loaded Fail");
            Run(self.m_RewardedVideoLoadFailedCallback);
        });
    events.OnAdRevenuePaidEvent +=
        Guarded([](MaxMediationController& self, const std::string& unit, const sdk::AdInfo& info) {
            self.OnAdRevenuePaidEvent(AdsType::REWARDED, unit, info);
        });
    // As with interstitials, the first load waits until the handlers above are subscribed.
    RequestRewardVideoAd();
}

// Also needed after each show or failure, since the rewarded handlers do not start a new load
// themselves.
void MaxMediationController::RequestRewardVideoAd() {
    sg::Log::Info("Request MAX RewardedVideoAd");
    Sdk().LoadAd(sdk::AdFormat::Rewarded, m_MaxAdConfig.RewardedAdUnitID());
}

// The actions are handed to the base class before the advert is shown, because the reward handler
// looks for the earn action in the member and may fire at any time after ShowAd.
void MaxMediationController::ShowRewardVideoAd(Action successCallback, Action failedCallback) {
    AdsMediationController::ShowRewardVideoAd(std::move(successCallback),
                                              std::move(failedCallback));
    // Clears the result of the previous show. Without this, a first advert watched to the end
    // followed by a second closed early would report true for both; with it the second reports
    // false.
    m_IsWatchSuccess = false;
    Sdk().ShowAd(sdk::AdFormat::Rewarded, m_MaxAdConfig.RewardedAdUnitID());
}

bool MaxMediationController::IsRewardVideoLoaded() {
    return Sdk().IsAdReady(sdk::AdFormat::Rewarded, m_MaxAdConfig.RewardedAdUnitID());
}

// Banner ---------------------------------------------------------------------------------------

void MaxMediationController::InitBannerAds(Action bannerLoadedSuccessCallback,
                                           Action bannerAdLoadedFailCallback,
                                           Action bannerAdsCallback,
                                           Action bannerAdsExpandedCallback) {
    AdsMediationController::InitBannerAds(
        std::move(bannerLoadedSuccessCallback), std::move(bannerAdLoadedFailCallback),
        std::move(bannerAdsCallback), std::move(bannerAdsExpandedCallback));
    sg::Log::Info("Banner MAX Init ID = " + m_MaxAdConfig.BannerAdUnitID());
    // The position comes from the serialised m_BannerPosition field, while the MREC advert is
    // fixed at the bottom centre. ShowBannerAds does not pass the position again, so a change to
    // the field after this call does not reach the SDK through it.
    Sdk().CreateBanner(sdk::AdFormat::Banner, m_MaxAdConfig.BannerAdUnitID(), m_BannerPosition);
    Sdk().SetBannerBackgroundColor(m_MaxAdConfig.BannerAdUnitID(), 0, 0, 0, 1);
    sdk::AdEvents& events = Sdk().Events(sdk::AdFormat::Banner);
    events.OnAdLoadedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation Banner Loaded Success");
            Run(self.m_BannerAdLoadedSuccessCallback);
            self.m_IsBannerLoaded = true;
        });
    events.OnAdLoadFailedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::ErrorInfo&) {
            sg::Log::Info("MAX Mediation Banner Loaded Fail");
            Run(self.m_BannerAdLoadedFailCallback);
            // A failure also takes back an earlier success: loaded and then failed leaves
            // IsBannerLoaded() at false.
            self.m_IsBannerLoaded = false;
        });
    events.OnAdClickedEvent +=
        Guarded([](MaxMediationController&, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation Banner Clicked");
        });
    // Banner revenue takes the same path as the full-screen formats, told apart only by the type
    // passed on.
    events.OnAdRevenuePaidEvent +=
        Guarded([](MaxMediationController& self, const std::string& unit, const sdk::AdInfo& info) {
            self.OnAdRevenuePaidEvent(AdsType::BANNER, unit, info);
        });
    events.OnAdCollapsedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation Banner Collapsed");
            Run(self.m_BannerAdsCollapsedCallback);
        });
    events.OnAdExpandedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation Banner Expanded");
            Run(self.m_BannerAdsExpandedCallback);
        });
}

// Shows the banner by its unit identifier and creates nothing, so InitBannerAds must have run
// first.
void MaxMediationController::ShowBannerAds() {
    sg::Log::Info("MAX Mediation Banner Call Show");
    Sdk().ShowBanner(sdk::AdFormat::Banner, m_MaxAdConfig.BannerAdUnitID());
}

// Leaves m_IsBannerLoaded alone, so IsBannerLoaded() can be true for a hidden banner; it tells
// about loading, not about visibility.
void MaxMediationController::HideBannerAds() {
    sg::Log::Info("MAX Mediation Banner Call Hide");
    Sdk().HideBanner(sdk::AdFormat::Banner, m_MaxAdConfig.BannerAdUnitID());
}

// MREC -----------------------------------------------------------------------------------------

void MaxMediationController::InitRMecAds(Action adLoadedCallback, Action adLoadFailedCallback,
                                         Action adClickedCallback, Action adExpandedCallback,
                                         Action adCollapsedCallback) {
    AdsMediationController::InitRMecAds(
        std::move(adLoadedCallback), std::move(adLoadFailedCallback), std::move(adClickedCallback),
        std::move(adExpandedCallback), std::move(adCollapsedCallback));
    sg::Log::Info("MAX Start Init MREC");
    sdk::AdEvents& events = Sdk().Events(sdk::AdFormat::Mrec);
    events.OnAdLoadedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation MREC Loaded Success");
            // The flag is set before the callback runs, so a callback that asks IsMRecLoaded()
            // already gets true.
            self.m_IsMRecLoaded = true;
            Run(self.m_MRecAdLoadedCallback);
        });
    events.OnAdLoadFailedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::ErrorInfo&) {
            sg::Log::Info("MAX Mediation MREC Loaded Fail");
            // Cleared first for the same reason: the failure callback sees IsMRecLoaded() as
            // false, even if an earlier load succeeded.
            self.m_IsMRecLoaded = false;
            Run(self.m_MRecAdLoadFailCallback);
        });
    events.OnAdClickedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            Run(self.m_MRecAdClickedCallback);
        });
    events.OnAdExpandedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            Run(self.m_MRecAdExpandedCallback);
        });
    events.OnAdCollapsedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            Run(self.m_MRecAdCollapsedCallback);
        });
    events.OnAdRevenuePaidEvent +=
        Guarded([](MaxMediationController& self, const std::string& unit, const sdk::AdInfo& info) {
            self.OnAdRevenuePaidEvent(AdsType::MREC, unit, info);
        });
    // Created after the subscriptions, so a load outcome reported during creation is not lost.
    // This class has no separate load request for the format.
    Sdk().CreateBanner(sdk::AdFormat::Mrec, m_MaxAdConfig.MrecAdUnitID(),
                       sdk::BannerPosition::BottomCenter);
}

// Relies on the advert that InitRMecAds created; only the unit identifier links the two calls.
void MaxMediationController::ShowMRecAds() {
    Sdk().ShowBanner(sdk::AdFormat::Mrec, m_MaxAdConfig.MrecAdUnitID());
}

// Does not touch m_IsMRecLoaded, so a hidden advert can still count as loaded and be shown again.
void MaxMediationController::HideMRecAds() {
    Sdk().HideBanner(sdk::AdFormat::Mrec, m_MaxAdConfig.MrecAdUnitID());
}

// App-open -------------------------------------------------------------------------------------

void MaxMediationController::InitAppOpenAds(Action adLoadedCallback, Action adLoadFailedCallback,
                                            Action adClosedCallback, Action adDisplayedCallback,
                                            Action adFailedToDisplayCallback) {
    AdsMediationController::InitAppOpenAds(
        std::move(adLoadedCallback), std::move(adLoadFailedCallback), std::move(adClosedCallback),
        std::move(adDisplayedCallback), std::move(adFailedToDisplayCallback));
    sdk::AdEvents& events = Sdk().Events(sdk::AdFormat::AppOpen);
    events.OnAdLoadedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation App Open Ads Loaded Success");
            Run(self.m_AppOpenAdLoadedCallback);
        });
    events.OnAdLoadFailedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::ErrorInfo&) {
            sg::Log::Info("MAX Mediation App Open Ads Loaded Fail");
            Run(self.m_AppOpenAdLoadFailedCallback);
        });
    // A click has no effect: InitAppOpenAds takes no callback for it.
    events.OnAdClickedEvent +=
        Guarded([](MaxMediationController&, const std::string&, const sdk::AdInfo&) {});
    events.OnAdRevenuePaidEvent +=
        Guarded([](MaxMediationController& self, const std::string& unit, const sdk::AdInfo& info) {
            self.OnAdRevenuePaidEvent(AdsType::APP_OPEN, unit, info);
        });
    // Only reports the close. The next app-open advert is not loaded until RequestAppOpenAds is
    // called again.
    events.OnAdHiddenEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation App Open Ads Hidden");
            Run(self.m_AppOpenAdClosedCallback);
        });
    events.OnAdDisplayedEvent +=
        Guarded([](MaxMediationController& self, const std::string&, const sdk::AdInfo&) {
            sg::Log::Info("MAX Mediation App Open Ads Displayed");
            Run(self.m_AppOpenAdDisplayedCallback);
        });
    // The error is neither logged nor passed on, unlike the interstitial and rewarded display
    // failures, whose log lines carry it.
    events.OnAdDisplayFailedEvent += Guarded([](MaxMediationController& self, const std::string&,
                                                const sdk::ErrorInfo&, const sdk::AdInfo&) {
        sg::Log::Info("MAX Mediation App Open Ads Displayed Fail");
        Run(self.m_AppOpenAdFailedToDisplayCallback);
    });
    // Loading last means the handlers above are ready for the first outcome.
    RequestAppOpenAds();
}

// Shows without a readiness check; IsAppOpenAdsLoaded gives that answer beforehand.
void MaxMediationController::ShowAppOpenAds() {
    Sdk().ShowAd(sdk::AdFormat::AppOpen, m_MaxAdConfig.AppOpenAdUnitID());
}

void MaxMediationController::RequestAppOpenAds() {
    Sdk().LoadAd(sdk::AdFormat::AppOpen, m_MaxAdConfig.AppOpenAdUnitID());
}

bool MaxMediationController::IsAppOpenAdsLoaded() {
    return Sdk().IsAdReady(sdk::AdFormat::AppOpen, m_MaxAdConfig.AppOpenAdUnitID());
}

// Tests whether the SDK reports an advert on screen, without looking at which one, so the answer
// is not tied to a single format or to a show started by this adapter.
bool MaxMediationController::IsFullScreenAdOnScreen() {
    return Sdk().onScreen().has_value();
}

// Revenue --------------------------------------------------------------------------------------

void MaxMediationController::OnAdRevenuePaidEvent(AdsType adsType, const std::string& /*adUnitId*/,
                                                  const sdk::AdInfo& impressionData) {
    // Gathers one payment into the game's own record. The unit name is taken from the SDK's info,
    // which is why the adUnitId parameter stays unnamed.
    ImpressionData data;
    data.ad_platform = "AppLovin";
    // The source is the network named in the SDK's info for this advert, while the platform above
    // is the same fixed text for each payment.
    data.ad_source = impressionData.networkName;
    data.ad_unit_name = impressionData.adUnitIdentifier;
    data.ad_format = impressionData.adFormat;
    // The amount is passed on unconverted and labelled with the fixed currency below: a revenue of
    // 0.02 is reported as 0.02 USD.
    data.ad_revenue = impressionData.revenue;
    data.ad_currency = "USD";
    // The type comes from the handler that was subscribed, while ad_format above is the SDK's own
    // value.
    data.ad_type = adsType;
    // With no callback set the record is dropped; it is not kept for later.
    if (m_AdRevenuePaidCallback) m_AdRevenuePaidCallback(data);
}

}  // namespace slidegate
