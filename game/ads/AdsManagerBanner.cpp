// AdsManagerBanner.cpp: the ads manager's formats that stay beside the game: the banner with its
// reload rhythm, the collapsible banner with its close and refresh timers, and the MREC.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"

namespace slidegate {

// Banner ---------------------------------------------------------------------------------------

void AdsManager::SetupBannerAds(AdsMediationType adsMediationType) {
    // The lambda runs with the adapter that SetupFormat hands it and gives that adapter the
    // manager's four banner handlers; from then on the adapter reports back through them.
    SetupFormat(
        AdsType::BANNER, adsMediationType, "Setup Banner", "Setup Banner Done",
        [this](AdsMediationController& adapter) {
            // The four handlers share one type, so a swapped pair would still compile. The order
            // is loaded, failed, collapsed, expanded.
            adapter.InitBannerAds(
                Bound(&AdsManager::OnBannerLoadedSucess), Bound(&AdsManager::OnBannerLoadedFail),
                Bound(&AdsManager::OnBannerCollapsed), Bound(&AdsManager::OnBannerExpanded));
        },
        true);
}

// With cheats on, this returns before the flag and the count are touched, so the reload rhythm in
// UpdateBanner is not started.
void AdsManager::ShowBannerAds() {
    sg::Log::Info("Call Show Banner Ads");
    if (IsCheatAds) return;
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::BANNER))
        adapter->ShowBannerAds();
    // Records that a banner was asked for, not that one is on screen: it is set even when no
    // adapter was found or nothing has loaded yet.
    m_IsBannerShowing = true;
    // A banner just shown gets a full banner_reset_time before its first reload.
    BannerCountTime = 0;
}

// There is no cheat check here, so a banner that is already up can still be taken down after
// cheats are switched on.
void AdsManager::HideBannerAds() {
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::BANNER))
        adapter->HideBannerAds();
    // UpdateBanner returns early while this is false, so a hidden banner is not reloaded.
    m_IsBannerShowing = false;
}

// Unlike show and hide, a request takes the adapter from the format's own config, and a missing or
// inactive config ends it quietly.
void AdsManager::RequestBanner() {
    AdsConfig* config = BannerAdsConfig();
    if (!config || !config->isActive) return;
    if (AdsMediationController* adapter = config->GetAdsMediation()) adapter->RequestBannerAds();
}

// Leaves m_IsBannerShowing alone, which lets UpdateBanner destroy and request in one go and keep
// its rhythm afterwards.
void AdsManager::DestroyBanner() {
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::BANNER))
        adapter->DestroyBannerAds();
}

bool AdsManager::IsBannerLoaded() {
    AdsMediationController* adapter = GetSelectedMediation(AdsType::BANNER);
    return adapter && adapter->IsBannerLoaded();
}

// Counts frame time only while the config is active and the banner is wanted. With
// banner_reset_time at 10 and frames of 0.25 s, the 40th counted frame reaches 10, which is no
// longer less than the limit, and the banner is reloaded.
void AdsManager::UpdateBanner() {
    AdsConfig* config = BannerAdsConfig();
    if (!config || !config->isActive || !m_IsBannerShowing) return;
    BannerCountTime += static_cast<float>(sg::Time::deltaTime());
    if (BannerCountTime < banner_reset_time) return;
    // The count is dropped to zero here and again when the load reports back. If the answer takes
    // 2 s and the reset time is 10, the next reload comes about 12 s after this one.
    BannerCountTime = 0;
    // The old banner goes before the new one is requested, so the adapter is not asked to make a
    // second one over it.
    DestroyBanner();
    RequestBanner();
}

void AdsManager::OnBannerLoadedSucess() {
    sg::Log::Info("Banner Loaded");
    // The next reload is measured from the arrival of the advert, so a slow load does not shorten
    // its time on screen.
    BannerCountTime = 0;
}

void AdsManager::OnBannerLoadedFail() {
    sg::Log::Info("Banner Load Fail");
    // A failed load is not retried at once; the next try waits a full banner_reset_time in
    // UpdateBanner.
    BannerCountTime = 0;
}

void AdsManager::OnBannerExpanded() {
    sg::Log::Info("Banner Expanded");
}

void AdsManager::OnBannerCollapsed() {
    sg::Log::Info("Banner Collapsed");
}

// Collapsible banner ---------------------------------------------------------------------------

void AdsManager::SetupCollapsibleBannerAds(AdsMediationType adsMediationType) {
    // Returns at once; the adapter is set up later by the routine.
    StartRoutine(SetupCollapsibleBannerAfterDelay(adsMediationType));
}

sg::Routine AdsManager::SetupCollapsibleBannerAfterDelay(AdsMediationType adsMediationType) {
    // The adapter gets its collapsible banner handlers only after this wait of five seconds.
    co_await sg::WaitSeconds{5};
    SetupCollapsibleBannerAdMediation(adsMediationType);
}

void AdsManager::SetupCollapsibleBannerAdMediation(AdsMediationType adsMediationType) {
    SetupFormat(
        AdsType::COLLAPSIBLE_BANNER, adsMediationType, "Setup Banner", "Setup Banner Done",
        [this](AdsMediationController& adapter) {
            // Six handlers of one type, so only their order tells them apart: loaded, failed,
            // collapsed, expanded, destroyed, hidden.
            adapter.InitCollapsibleBannerAds(Bound(&AdsManager::OnCollapsibleBannerLoadedSucess),
                                             Bound(&AdsManager::OnCollapsibleBannerLoadedFail),
                                             Bound(&AdsManager::OnCollapsibleBannerCollapsed),
                                             Bound(&AdsManager::OnCollapsibleBannerExpanded),
                                             Bound(&AdsManager::OnCollapsibleBannerDestroyed),
                                             Bound(&AdsManager::OnCollapsibleBannerHide));
        },
        true);
}

// When cheats are on or no adapter is found, the call ends before any state changes: the earlier
// auto-close choice and callback stay, and the new closeCallback is dropped without being run.
void AdsManager::ShowCollapsibleBannerAds(bool isAutoClose, Action closeCallback) {
    sg::Log::Info("Call Show Collapsible Banner Ads");
    if (IsCheatAds) return;
    AdsMediationController* adapter = GetSelectedMediation(AdsType::COLLAPSIBLE_BANNER);
    if (!adapter) return;
    // The state is written before the adapter is called, so a handler that runs inside the show
    // call already sees the new values.
    IsAutoCloseCollapsibleBanner = isAutoClose;
    m_CollapsibleBannerCloseCallback = std::move(closeCallback);
    // Zero means stopped, not due: UpdateCollapsibleBanner counts only values above zero. A later
    // load or collapse starts the count again.
    m_RefreshTimeCounterCollapsibleBanner = 0;
    adapter->ShowCollapsibleBannerAds();
}

// Does not clear IsShowingCollapsibleBanner itself; that happens in OnCollapsibleBannerHide, once
// the adapter runs its hide callback.
void AdsManager::HideCollapsibleBannerAds() {
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::COLLAPSIBLE_BANNER))
        adapter->HideCollapsibleBannerAds();
}

void AdsManager::DestroyCollapsibleBanner() {
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::COLLAPSIBLE_BANNER))
        adapter->DestroyCollapsibleBannerAds();
    // Cleared here as well as in OnCollapsibleBannerDestroyed, so the flag is right even with an
    // adapter that does not report the destruction.
    IsShowingCollapsibleBanner = false;
}

void AdsManager::RefreshCollapsibleBanner() {
    AdsConfig* config = CollapsibleBannerAdsConfig();
    if (!config || !config->isActive) return;
    if (AdsMediationController* adapter = config->GetAdsMediation())
        adapter->RefreshCollapsibleBannerAds();
}

void AdsManager::RequestCollapsibleBanner() {
    AdsConfig* config = CollapsibleBannerAdsConfig();
    if (!config || !config->isActive) return;
    if (AdsMediationController* adapter = config->GetAdsMediation())
        adapter->RequestCollapsibleBannerAds(false);
}

bool AdsManager::IsCollapsibleBannerLoaded() {
    AdsMediationController* adapter = GetSelectedMediation(AdsType::COLLAPSIBLE_BANNER);
    return adapter && adapter->IsCollapsibleBannerLoaded();
}

// Runs two separate countdowns, each live only above zero, so each fires once per start. A close
// time of 5 with steps of 2 goes 3, 1, -1: the third step hides the banner, and -1 keeps later
// frames out.
void AdsManager::UpdateCollapsibleBanner(float dt) {
    // The close count starts at the collapse, so time spent expanded does not use it up.
    if (IsAutoCloseCollapsibleBanner && m_CloseTimeCounterCollapsibleBanner > 0) {
        m_CloseTimeCounterCollapsibleBanner -= dt;
        if (m_CloseTimeCounterCollapsibleBanner <= 0) {
            HideCollapsibleBannerAds();
            // Runs after the hide request. The test is needed because a null callback is allowed
            // and calling an empty std::function throws.
            if (m_CollapsibleBannerCloseCallback) m_CollapsibleBannerCloseCallback();
        }
    }
    if (IsAutoRefreshCollapsibleBanner && m_RefreshTimeCounterCollapsibleBanner > 0) {
        m_RefreshTimeCounterCollapsibleBanner -= dt;
        if (m_RefreshTimeCounterCollapsibleBanner <= 0) {
            // The extended refresh goes through a full show, which also turns auto-close off and
            // clears the close callback; the plain one only asks the adapter for a new advert.
            if (IsAutoRefreshExtendCollapsibleBanner)
                ShowCollapsibleBannerAds(false, nullptr);
            else
                RefreshCollapsibleBanner();
            m_RefreshTimeCounterCollapsibleBanner = 0;
        }
    }
}

void AdsManager::OnCollapsibleBannerLoadedSucess() {
    sg::Log::Info("Collapsible Banner Loaded");
    // Starts the refresh countdown; a refresh time of zero or less leaves it stopped.
    m_RefreshTimeCounterCollapsibleBanner = m_AutoRefreshTimeCollapsibleBanner;
}

void AdsManager::OnCollapsibleBannerLoadedFail() {
    sg::Log::Info("Collapsible Banner Load Fail");
}

void AdsManager::OnCollapsibleBannerExpanded() {
    sg::Log::Info("Collapsible Banner Expanded");
    IsExpandedCollapsibleBanner = true;
    // The banner counts as showing from its expansion, not from the call to
    // ShowCollapsibleBannerAds.
    IsShowingCollapsibleBanner = true;
    m_RefreshTimeCounterCollapsibleBanner = 0;  // no refresh while it is open
}

void AdsManager::OnCollapsibleBannerCollapsed() {
    sg::Log::Info("Collapsible Banner Collapsed");
    // Only the expanded flag drops; the collapsed banner still counts as showing until it is
    // hidden or destroyed.
    IsExpandedCollapsibleBanner = false;
    // Set whatever the auto-close choice is; UpdateCollapsibleBanner acts on it only when
    // IsAutoCloseCollapsibleBanner is true.
    m_CloseTimeCounterCollapsibleBanner = m_AutoCloseTimeCollapsibleBanner;
    // Expansion stopped this count, so it restarts from the full time rather than from what was
    // left.
    m_RefreshTimeCounterCollapsibleBanner = m_AutoRefreshTimeCollapsibleBanner;
}

void AdsManager::OnCollapsibleBannerDestroyed() {
    sg::Log::Info("Collapsible Banner Destroyed");
    IsShowingCollapsibleBanner = false;
}

void AdsManager::OnCollapsibleBannerHide() {
    sg::Log::Info("Collapsible Banner Hide");
    IsShowingCollapsibleBanner = false;
}

// MREC -----------------------------------------------------------------------------------------

void AdsManager::SetupMRecAds(AdsMediationType adsMediationType) {
    SetupFormat(AdsType::MREC, adsMediationType, "Setup MREC", "Setup MREC Done",
                [this](AdsMediationController& adapter) {
                    // Here expanded comes before collapsed, the reverse of the two banner set-ups;
                    // the shared type would hide a mix-up.
                    adapter.InitRMecAds(Bound(&AdsManager::OnMRecAdLoadedEvent),
                                        Bound(&AdsManager::OnMRecAdLoadFailedEvent),
                                        Bound(&AdsManager::OnMRecAdClickedEvent),
                                        Bound(&AdsManager::OnMRecAdExpandedEvent),
                                        Bound(&AdsManager::OnMRecAdCollapsedEvent));
                });
}

void AdsManager::ShowMRecAds() {
    // Leaving here also skips the banner's hide below, so the banner stays up when no MREC may be
    // shown.
    if (IsCheatAds || !m_SDKSetup->IsActiveAdsType(AdsType::MREC)) return;
    if (AdsMediationController* adapter = GetSelectedMediation(AdsType::MREC))
        adapter->ShowMRecAds();
    // Runs even when no MREC adapter was found, and stops the banner's reload too. HideMRecAds
    // does not bring the banner back; that takes a new ShowBannerAds.
    HideBannerAds();
}

void AdsManager::HideMRecAds() {
    if (IsCheatAds) return;
    AdsMediationController* adapter = GetSelectedMediation(AdsType::MREC);
    if (!adapter) {
        sg::Log::Warning("AdsManager: HideMRecAds with no MREC adapter; nothing to hide");
        return;
    }
    adapter->HideMRecAds();
}

bool AdsManager::IsMRecLoaded() {
    AdsMediationController* adapter = GetSelectedMediation(AdsType::MREC);
    return adapter && adapter->IsMRecLoaded();
}

}  // namespace slidegate
