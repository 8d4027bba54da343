// UIRefillBase.h: the shape every refill panel shares: the coin balance, a coin price with its
// buy button (the shop when the balance is too low), a rewarded advert, the shop and close.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsTypes.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIRefillBase : public UIElement {
  public:
    sg::Ref<sg::Text> txtCoin;
    sg::Ref<sg::Button> btnGetOne;
    sg::Ref<sg::Button> btnBuy;
    sg::Ref<sg::Button> btnShop;
    sg::Ref<sg::Button> btnClose;
    /// The coin price.
    int coin = 0;
    GamePlacement gamePlacement = GamePlacement::Refill;

    template <class V>
    void RefillFields(V& v) {
        ElementFields(v);
        v("txtCoin", txtCoin);
        v("btnGetOne", btnGetOne);
        v("btnBuy", btnBuy);
        v("btnShop", btnShop);
        v("btnClose", btnClose);
        v("coin", coin);
        v("gamePlacement", gamePlacement);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    /// Registers the panel and wires its buttons, so they answer from its first frame.
    void Awake() override;
    void Update() override { UpdateUI(); }

    virtual void UpdateUI();
    /// Pays the price, or opens the shop when the balance is too low.
    void Buy();
    virtual void Shop();
    void GetOne();
    /// What the panel gives for its price, once the balance was found high enough.
    virtual void Purchase() = 0;
    virtual void OnRewardedAdSucess() = 0;
    virtual void Close() = 0;
    /// Takes `price` from the balance, never leaving it below 0.
    static void CoinSpend(int price);

  protected:
    /// Shuts the buy and advert buttons: the panel's purchase is under way (the level is about
    /// to start again), and a second press would pay twice.
    void Lock();
};

}  // namespace slidegate
