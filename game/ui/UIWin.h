// UIWin.h: the panel of a won level: the coin reward, the multiplier bar that an advert can
// multiply it by, the win character, and the way on to the next level.
#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsTypes.h"
#include "game/ui/UIBonusBar.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIWin : public Panel<UIWin> {
  public:
    sg::Ref<sg::Button> _btnNext;
    sg::Ref<sg::Button> _btnGetCoin;
    sg::Ref<sg::Text> _txtLevel;
    sg::Ref<sg::Text> txtdes;
    sg::Ref<sg::Text> txtCoinValue;
    sg::Ref<sg::Text> txtCoin;
    sg::Ref<sg::Text> txtCoinAdd;
    int coinAdd = 20;
    int coinAddHard = 50;
    sg::Ref<sg::SkeletonAnimation> skeletonAnimation;
    sg::Ref<UIBonusBar> uIBonusBar;
    sg::Ref<sg::Node> particle;
    GamePlacement gamePlacement = GamePlacement::SpinWheel;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("_btnNext", _btnNext);
        v("_btnGetCoin", _btnGetCoin);
        v("_txtLevel", _txtLevel);
        v("txtdes", txtdes);
        v("txtCoinValue", txtCoinValue);
        v("txtCoin", txtCoin);
        v("txtCoinAdd", txtCoinAdd);
        v("coinAdd", coinAdd);
        v("coinAddHard", coinAddHard);
        v("skeletonAnimation", skeletonAnimation);
        v("uIBonusBar", uIBonusBar);
        v("particle", particle);
        v("gamePlacement", gamePlacement);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return false; }

    /// Registers the panel and wires its two buttons, so they answer from its first frame.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Init();
    void UpdateTextUI();
    /// The base reward of the level just won: more for a hard level.
    int GetCoinValue() const;
    /// Takes the base reward and goes on.
    void OnNextGame();
    /// Asks for a rewarded advert that pays the multiplied reward.
    void GetCoin();
    void StartAction();
    void EndAction();
    void NextGame();
    void SetRandomWinText();
    /// Plays `animationName` from the set-up pose; a one-shot runs `onComplete` when it ends
    /// (at once when the animation cannot play, so the flow never stalls on missing art).
    static void PlayAnimation(sg::SkeletonAnimation* skeleton, int trackIndex,
                              const std::string& animationName, bool isLoop,
                              std::function<void()> onComplete);

  private:
    /// Credits `reward` at once and counts the balance shown up to it; runs only once.
    void Pay(int reward);

    /// A reward was taken: the level's payment is never made twice.
    bool paid_ = false;
    /// The bar stands still from the press on the advert button until the advert is over: the
    /// reward is the one the player saw when pressing, not the one under the arrow at its end.
    bool barHeldForAdvert_ = false;
};

}  // namespace slidegate
