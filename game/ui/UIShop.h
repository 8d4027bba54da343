// UIShop.h: the shop over a refill panel: the coin balance and the coins-for-an-advert offers.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIShop : public Panel<UIShop> {
  public:
    sg::Ref<sg::Button> btn_close;
    sg::Ref<sg::Text> txtCoin;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("btn_close", btn_close);
        v("txtCoin", txtCoin);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return true; }

    void Awake() override;
    void Update() override;
    void ClosePopUp();
};

}  // namespace slidegate
