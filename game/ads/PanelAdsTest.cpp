// PanelAdsTest.cpp: each button's call on the ads manager and the status texts.
#include "game/ads/PanelAdsTest.h"

#include "game/ads/AdsHelpers.h"
#include "game/ads/AdsManager.h"

namespace slidegate {
namespace {

// Wires the test buttons to the ads manager and mirrors the manager's state in the texts. Start
// adds the click actions, which reach the manager through OnManager; Update reads the state back
// each frame, so the texts follow the manager and not the clicks. The manager is looked up at each
// use, and without one the calls do nothing. Text and button references that are not set are
// skipped, so a scene may leave some out.
void Write(const sg::Ref<sg::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

/// Runs `call` on the ads manager, when there is one.
template <class F>
void OnManager(F call) {
    if (AdsManager* manager = AdsManager::Instance()) call(*manager);
}

void Bind(const sg::Ref<sg::Button>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

}  // namespace

void PanelAdsTest::Start() {
    Bind(m_ButtonMREC, [this] {
        if (IsShowingMREC)
            HideMrec();
        else
            ShowMrec();
        // The flag starts false and flips at each press, so the first press shows the advert and
        // the second hides it.
        IsShowingMREC = !IsShowingMREC;
    });
    Bind(m_ButtonShowBanner, [this] { ShowBanner(); });
    Bind(m_ButtonHideBanner, [this] { HideBanner(); });
    Bind(m_ButtonDestroyBanner, [] { OnManager([](AdsManager& m) { m.DestroyBanner(); }); });
    Bind(m_ButtonShowCollapsibleBanner, [this] { ShowCollapsibleBanner(); });
    Bind(m_ButtonHideCollapsibleBanner, [this] { HideCollapsibleBanner(); });
    Bind(m_ButtonDestroyCollapsibleBanner,
         [] { OnManager([](AdsManager& m) { m.DestroyCollapsibleBanner(); }); });
    Bind(m_ButtonShowInter, [this] { ShowInter(); });
    Bind(m_ButtonShowReward, [this] { ShowReward(); });
    Show();
}

void PanelAdsTest::Update() {
    AdsManager* manager = AdsManager::Instance();
    // Without a manager the texts keep what was last written.
    if (!manager) return;
    AdsManager& m = *manager;
    // Showing is tested before loaded, so a banner that is both reads as showing. The collapsible
    // and MREC texts use the same order.
    Write(m_TextBannerStatus, m.IsBannerShowing()  ? "Banner Ad Showing"
                              : m.IsBannerLoaded() ? "Banner Ad Loaded"
                                                   : "Banner Ad Not Loaded");
    Write(m_TextCollapsibleBannerStatus,
          m.IsCollapsibleBannerExpended() ? "Collapsible Banner Ad Showing"
          : m.IsCollapsibleBannerLoaded() ? "Collapsible Banner Ad Loaded"
                                          : "Collapsible Banner Ad Not Loaded");
    Write(m_TextMRECStatus, m.IsMRecShowing()  ? "MREC Ad Showing"
                            : m.IsMRecLoaded() ? "MREC Ad Loaded"
                                               : "MREC Ad Not Loaded");
    Write(m_TextInterstitialStatus,
          m.IsInterstitialAdLoaded() ? "Interstitial Ad Loaded" : "Interstitial Ad Not Loaded");
    Write(m_TextRewardedStatus,
          m.IsRewardVideoLoaded() ? "Rewarded Ad Loaded" : "Rewarded Ad Not Loaded");
    Write(m_TextBannerCountTime, ads::Text(static_cast<double>(m.BannerCountTime)));
}

void PanelAdsTest::ShowBanner() {
    OnManager([](AdsManager& m) { m.ShowBannerAds(); });
}

void PanelAdsTest::HideBanner() {
    OnManager([](AdsManager& m) { m.HideBannerAds(); });
}

void PanelAdsTest::ShowCollapsibleBanner() {
    OnManager([](AdsManager& m) {
        // The plain banner is hidden before the collapsible one is requested.
        // HideCollapsibleBanner does not ask for the plain one again.
        m.HideBannerAds();
        m.ShowCollapsibleBannerAds(false, nullptr);
    });
}

void PanelAdsTest::HideCollapsibleBanner() {
    OnManager([](AdsManager& m) { m.HideCollapsibleBannerAds(); });
}

void PanelAdsTest::ShowInter() {
    OnManager([](AdsManager& m) { m.ShowInterstitial(nullptr, nullptr, false, false); });
}

void PanelAdsTest::ShowReward() {
    // Both actions are null, so a watched advert grants nothing through this panel.
    OnManager([](AdsManager& m) { m.ShowRewardVideo("", nullptr, nullptr); });
}

void PanelAdsTest::ShowMrec() {
    OnManager([](AdsManager& m) { m.ShowMRecAds(); });
}

void PanelAdsTest::HideMrec() {
    OnManager([](AdsManager& m) { m.HideMRecAds(); });
}

}  // namespace slidegate
