// PanelAdsTest.h: the developer's ad test screen: a button for every advert the ads manager
// offers, and each format's loaded or showing state, written every frame.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class PanelAdsTest : public Panel<PanelAdsTest> {
  public:
    sg::Ref<sg::Text> m_TextBannerCountTime;
    sg::Ref<sg::Text> m_TextBannerStatus;
    sg::Ref<sg::Text> m_TextCollapsibleBannerStatus;
    sg::Ref<sg::Text> m_TextInterstitialStatus;
    sg::Ref<sg::Text> m_TextRewardedStatus;
    sg::Ref<sg::Text> m_TextMRECStatus;
    sg::Ref<sg::Button> m_ButtonShowBanner;
    sg::Ref<sg::Button> m_ButtonHideBanner;
    sg::Ref<sg::Button> m_ButtonDestroyBanner;
    sg::Ref<sg::Button> m_ButtonShowCollapsibleBanner;
    sg::Ref<sg::Button> m_ButtonHideCollapsibleBanner;
    sg::Ref<sg::Button> m_ButtonDestroyCollapsibleBanner;
    sg::Ref<sg::Button> m_ButtonMREC;
    /// The interstitial and rewarded buttons of the scene.
    sg::Ref<sg::Button> m_ButtonShowInter;
    sg::Ref<sg::Button> m_ButtonShowReward;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("m_TextBannerCountTime", m_TextBannerCountTime);
        v("m_TextBannerStatus", m_TextBannerStatus);
        v("m_TextCollapsibleBannerStatus", m_TextCollapsibleBannerStatus);
        v("m_TextInterstitialStatus", m_TextInterstitialStatus);
        v("m_TextRewardedStatus", m_TextRewardedStatus);
        v("m_TextMRECStatus", m_TextMRECStatus);
        v("m_ButtonShowBanner", m_ButtonShowBanner);
        v("m_ButtonHideBanner", m_ButtonHideBanner);
        v("m_ButtonDestroyBanner", m_ButtonDestroyBanner);
        v("m_ButtonShowCollapsibleBanner", m_ButtonShowCollapsibleBanner);
        v("m_ButtonHideCollapsibleBanner", m_ButtonHideCollapsibleBanner);
        v("m_ButtonDestroyCollapsibleBanner", m_ButtonDestroyCollapsibleBanner);
        v("m_ButtonMREC", m_ButtonMREC);
        v("m_ButtonShowInter", m_ButtonShowInter);
        v("m_ButtonShowReward", m_ButtonShowReward);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return false; }

    /// Binds the buttons; the panel stands alone in its scene, so it shows itself.
    void Start() override;
    void Update() override;

    void ShowBanner();
    void HideBanner();
    void ShowCollapsibleBanner();
    void HideCollapsibleBanner();
    void ShowInter();
    void ShowReward();
    void ShowMrec();
    void HideMrec();

  private:
    bool IsShowingMREC = false;
};

}  // namespace slidegate
