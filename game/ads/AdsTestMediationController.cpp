// AdsTestMediationController.cpp: the banner's reload and the collapsible banner over the SDK.
#include "game/ads/AdsTestMediationController.h"

#include "engine/core/Log.h"
#include "sdk/App.h"

namespace slidegate {
namespace {

// Fetches the network from the default app on each call, so this adapter keeps no reference to it
// between calls.
sdk::SimulatedAdNetwork& Sdk() {
    return sdk::App::DefaultInstance().adMediation();
}

}  // namespace

void AdsTestMediationController::ShowBannerAds() {
    MaxMediationController::ShowBannerAds();
    // Remembers the wish to show, so that a banner rebuilt by RequestBannerAds comes back on
    // screen.
    m_IsBannerWanted = true;
}

void AdsTestMediationController::HideBannerAds() {
    MaxMediationController::HideBannerAds();
    // After this, a reload still creates the banner but leaves it off the screen.
    m_IsBannerWanted = false;
}

// Second half of the manager's reload. After a show, DestroyBannerAds leaves m_IsBannerWanted
// true, so the create here is followed by a show; after a hide it is not.
void AdsTestMediationController::RequestBannerAds() {
    sg::Log::Info("MAX Mediation Banner Call Request");
    Sdk().CreateBanner(sdk::AdFormat::Banner, m_MaxAdConfig.BannerAdUnitID(), m_BannerPosition);
    if (m_IsBannerWanted) Sdk().ShowBanner(sdk::AdFormat::Banner, m_MaxAdConfig.BannerAdUnitID());
}

void AdsTestMediationController::DestroyBannerAds() {
    sg::Log::Info("MAX Mediation Banner Call Destroy");
    Sdk().DestroyBanner(sdk::AdFormat::Banner, m_MaxAdConfig.BannerAdUnitID());
    // Reset by hand so that the destroyed banner is not still taken for a loaded one; the wanted
    // flag is left alone on purpose of the reload.
    m_IsBannerLoaded = false;
}

// Works in a fixed order: store the callbacks, hook the SDK's events, then request the first
// banner.
void AdsTestMediationController::InitCollapsibleBannerAds(Action bannerLoadedSuccessCallback,
                                                          Action bannerAdLoadedFailCallback,
                                                          Action bannerAdsCollapsedCallback,
                                                          Action bannerAdsExpandedCallback,
                                                          Action bannerAdsDestroyedCallback,
                                                          Action bannerAdsHideCallback) {
    // Calls the root class directly, past MaxMediationController. The parameters are moved from
    // here on, so the handlers below read the stored members instead.
    AdsMediationController::InitCollapsibleBannerAds(
        std::move(bannerLoadedSuccessCallback), std::move(bannerAdLoadedFailCallback),
        std::move(bannerAdsCollapsedCallback), std::move(bannerAdsExpandedCallback),
        std::move(bannerAdsDestroyedCallback), std::move(bannerAdsHideCallback));
    sg::Log::Info("Collapsible Banner MAX Init ID = " + m_MaxAdConfig.CollapsibleBannerAdUnitID());
    sdk::AdEvents& events = Sdk().Events(sdk::AdFormat::CollapsibleBanner);
    // Guarded hands the handlers a MaxMediationController, but the loaded flag lives in this
    // class, and C++ lets this class reach inherited protected callbacks only through its own
    // type. The unchecked cast holds as long as the adapter handed in is the one that registered
    // the handler.
    const auto self = [](MaxMediationController& adapter) -> AdsTestMediationController& {
        return static_cast<AdsTestMediationController&>(adapter);
    };
    events.OnAdLoadedEvent +=
        Guarded([self](MaxMediationController& adapter, const std::string&, const sdk::AdInfo&) {
            // Set before the callback runs, so a manager that asks IsCollapsibleBannerLoaded from
            // inside it gets true.
            self(adapter).m_IsCollapsibleBannerLoaded = true;
            Run(self(adapter).m_CollapsibleBannerAdLoadedSuccessCallback);
        });
    events.OnAdLoadFailedEvent +=
        Guarded([self](MaxMediationController& adapter, const std::string&, const sdk::ErrorInfo&) {
            // A failed load also clears the flag left by an earlier success.
            self(adapter).m_IsCollapsibleBannerLoaded = false;
            Run(self(adapter).m_CollapsibleBannerAdLoadedFailCallback);
        });
    // The adapter keeps no expanded state; the manager does, and stops its refresh count on this
    // report.
    events.OnAdExpandedEvent +=
        Guarded([self](MaxMediationController& adapter, const std::string&, const sdk::AdInfo&) {
            Run(self(adapter).m_CollapsibleBannerAdsExpandedCallback);
        });
    events.OnAdCollapsedEvent +=
        Guarded([self](MaxMediationController& adapter, const std::string&, const sdk::AdInfo&) {
            Run(self(adapter).m_CollapsibleBannerAdsCollapsedCallback);
        });
    // Goes to the shared revenue handler instead of a stored callback, with the format named so
    // that the income is booked as collapsible banner.
    events.OnAdRevenuePaidEvent += Guarded(
        [self](MaxMediationController& adapter, const std::string& unit, const sdk::AdInfo& info) {
            self(adapter).OnAdRevenuePaidEvent(AdsType::COLLAPSIBLE_BANNER, unit, info);
        });
    // Comes last, so that even an immediate load result finds its handlers in place.
    RequestCollapsibleBannerAds(false);
}

// The flag is ignored: the banner is created the same way for either value, and showing it is a
// separate call.
void AdsTestMediationController::RequestCollapsibleBannerAds(bool /*isOpenOnStart*/) {
    Sdk().CreateBanner(sdk::AdFormat::CollapsibleBanner, m_MaxAdConfig.CollapsibleBannerAdUnitID(),
                       m_BannerPosition);
}

// A refresh is a new create for the same unit, with no destroy before it.
void AdsTestMediationController::RefreshCollapsibleBannerAds() {
    RequestCollapsibleBannerAds(false);
}

void AdsTestMediationController::ShowCollapsibleBannerAds() {
    Sdk().ShowBanner(sdk::AdFormat::CollapsibleBanner, m_MaxAdConfig.CollapsibleBannerAdUnitID());
}

void AdsTestMediationController::HideCollapsibleBannerAds() {
    Sdk().HideBanner(sdk::AdFormat::CollapsibleBanner, m_MaxAdConfig.CollapsibleBannerAdUnitID());
    // No hide event is hooked in the set-up, so the adapter reports it here, after the SDK call;
    // the manager's showing flag depends on it.
    Run(m_CollapsibleBannerAdsHideCallback);
}

void AdsTestMediationController::DestroyCollapsibleBannerAds() {
    Sdk().DestroyBanner(sdk::AdFormat::CollapsibleBanner,
                        m_MaxAdConfig.CollapsibleBannerAdUnitID());
    // Cleared before the callback, so code run by it no longer sees a loaded banner.
    m_IsCollapsibleBannerLoaded = false;
    Run(m_CollapsibleBannerAdsDestroyedCallback);
}

}  // namespace slidegate
