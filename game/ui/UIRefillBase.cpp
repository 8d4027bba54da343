// UIRefillBase.cpp: the price test, the shop and the advert every refill panel shares.
#include "game/ui/UIRefillBase.h"

#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/frame/UserData.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

// Carries the flow the refill panels share: Buy checks the balance and leads to Purchase or the
// shop, and GetOne leads to OnRewardedAdSucess, both rewards being filled in by the derived panel.
void UIRefillBase::Awake() {
    UIElement::Awake();
    Wire(btnBuy, [this] { Buy(); });
    Wire(btnGetOne, [this] { GetOne(); });
    Wire(btnShop, [this] { Shop(); });
    Wire(btnClose, [this] { Close(); });
    UpdateUI();
}

void UIRefillBase::UpdateUI() {
    if (txtCoin) txtCoin->text = std::to_string(Record().coin);
}

void UIRefillBase::Buy() {
    // A balance equal to the price is enough.
    if (Record().coin < coin) {
        Shop();
        return;
    }
    Purchase();
}

void UIRefillBase::Shop() {
    ShowPanel("UIShop");
}

void UIRefillBase::GetOne() {
    // The advert may finish after the panel has gone, so the callback tests this reference before
    // using it.
    sg::Ref<UIRefillBase> self(this);
    const bool asked = SDKBridge::ShowAdsReward(
        gamePlacement,
        [self] {
            if (self) self->OnRewardedAdSucess();
        },
        nullptr);
    if (!asked) GameManager::Instance()->ActiveNotiNoAds();
}

void UIRefillBase::CoinSpend(int price) {
    UserData& record = Record();
    record.coin -= price;
    // Taking 100 from a balance of 30 leaves 0, not -70.
    if (record.coin <= 0) record.coin = 0;
}

void UIRefillBase::Lock() {
    Disable(btnBuy);
    Disable(btnGetOne);
}

}  // namespace slidegate
