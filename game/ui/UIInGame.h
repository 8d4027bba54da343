// UIInGame.h: the HUD over the board while a level is played: level label and name, the three
// boosters with their counts, pause and restart, the countdown, the heart row and the notices.
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "game/board/TimeCountDownUI.h"
#include "game/frame/UserData.h"
#include "game/ui/KeyCountView.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIInGame : public Panel<UIInGame>, public KeyCountView {
  public:
    sg::Ref<sg::Button> btnAddHearts;
    sg::Ref<sg::Button> btnReload;
    sg::Ref<sg::Button> btnPause;
    sg::Ref<sg::Button> UnlockHearts;
    sg::Ref<sg::Button> btnFreeze;
    /// Opens the hint popup.
    sg::Ref<sg::Button> btnHint;
    sg::Ref<sg::Text> txtLevel;
    /// The level's own name, from its file, under the level label.
    sg::Ref<sg::Text> txtLevelName;
    sg::Ref<sg::Text> txtFreeze, txtAddHeart, txtUnlockHeart;
    sg::Ref<sg::Node> notifiObject;
    sg::Ref<sg::Image> iconNotifi;
    sg::Ref<sg::Text> txtNoti, txtDesNoti;
    std::string iconUnlockHeart, iconFreeze, iconAddHeart;
    sg::Ref<sg::Node> hitObject;
    /// The refill-hearts booster, pulsed while the hearts run low.
    sg::Ref<sg::Node> animBooterHeart;
    sg::Ref<sg::Node> notiOutOfHeart;
    sg::Ref<sg::Node> notiAds;
    sg::Ref<sg::Node> notiDerheart;
    sg::Ref<sg::Node> notiHardLevel;
    sg::Ref<sg::Node> notiUnlockHeart;
    sg::Ref<sg::Node> tutorial;
    sg::Ref<sg::Node> haveUnlockHeart, noUnlockHeart;
    sg::Ref<sg::Node> haveAddHeart, noAddHeart;
    sg::Ref<sg::Node> haveFreeze, noFreeze;
    sg::Ref<TimeCountDownUI> timeCountDownUI;
    EUnlock eUnlock = EUnlock::RefillHearts;
    /// The controls the template gives the notices: give the level up once out of hearts,
    /// dismiss the low-hearts warning, dismiss the heart-lost notice.
    sg::Ref<sg::Button> btnLoseAction;
    sg::Ref<sg::Button> btnWarning;
    sg::Ref<sg::Button> btnDerHeart;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("btnAddHearts", btnAddHearts);
        v("btnReload", btnReload);
        v("btnPause", btnPause);
        v("UnlockHearts", UnlockHearts);
        v("btnFreeze", btnFreeze);
        v("btnHint", btnHint);
        v("txtLevel", txtLevel);
        v("txtLevelName", txtLevelName);
        v("txtFreeze", txtFreeze);
        v("txtAddHeart", txtAddHeart);
        v("txtUnlockHeart", txtUnlockHeart);
        v("notifiObject", notifiObject);
        v("iconNotifi", iconNotifi);
        v("txtNoti", txtNoti);
        v("txtDesNoti", txtDesNoti);
        v("iconUnlockHeart", iconUnlockHeart);
        v("iconFreeze", iconFreeze);
        v("iconAddHeart", iconAddHeart);
        v("hitObject", hitObject);
        v("animBooterHeart", animBooterHeart);
        v("notiOutOfHeart", notiOutOfHeart);
        v("notiAds", notiAds);
        v("notiDerheart", notiDerheart);
        v("notiHardLevel", notiHardLevel);
        v("notiUnlockHeart", notiUnlockHeart);
        v("tutorial", tutorial);
        v("haveUnlockHeart", haveUnlockHeart);
        v("noUnlockHeart", noUnlockHeart);
        v("haveAddHeart", haveAddHeart);
        v("noAddHeart", noAddHeart);
        v("haveFreeze", haveFreeze);
        v("noFreeze", noFreeze);
        v("timeCountDownUI", timeCountDownUI);
        v("EUnlock", eUnlock);
        v("btnLoseAction", btnLoseAction);
        v("btnWarning", btnWarning);
        v("btnDerHeart", btnDerHeart);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return false; }
    bool ArrowKeysSwipe() const override { return true; }

    void Start() override;
    void Update() override;

    void UIAddHearts();
    void Reload();
    void UIPause();
    void UIUnlockHearts();
    void UIFreeze();
    void UIHint();
    void ActiveNotiAds();
    /// The advert notice with the no-advert text (the reward text comes back with the next
    /// reward).
    void ActiveNotiNoAds();
    void ActiveNoti();
    void ActiceButton();
    void AciveHardLevel();
    void LoseAction();
    void DeactiveStateWarning();
    void ChangeStatusDerHeart();
    void RefreshTextUIInGame();
    void RefreshKeyText() override { RefreshTextUIInGame(); }
    /// The out-of-hearts notice, switched on by the swiped block's last death.
    sg::Node* NotiOutOfHeart() const { return notiOutOfHeart.get(); }

  protected:
    /// Stops listening to the level's events.
    void OnPanelDestroy() override;

  private:
    bool InPlayWithNothingOnTop() const;
    void ShowBanner(const std::string& icon, const char* title, const char* description);
    void RefreshLooks();

    UserData* user_ = nullptr;
    int onActiveNotiAds_ = 0, onActiveNoti_ = 0, onActiveButton_ = 0, onHardLevel_ = 0,
        onActiveNotiNoAds_ = 0;
    /// The advert notice's text as its template writes it (the reward's).
    std::string rewardNotice_;
    sg::Tween pulse_;
};

}  // namespace slidegate
