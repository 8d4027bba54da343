// UIEndHeart.h: the panel shown when the level's last heart is lost: spend a refill-hearts
// booster to play on, or give the level up.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIEndHeart : public Panel<UIEndHeart> {
  public:
    sg::Ref<sg::Button> btnClose;
    sg::Ref<sg::Button> yesBtn;
    sg::Ref<sg::Button> noBtn;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("btnClose", btnClose);
        v("yesBtn", yesBtn);
        v("noBtn", noBtn);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    /// Spends a refill-hearts booster and plays the level again; with none, offers to buy one.
    void Yes();
    /// Gives the level up: the lose panel.
    void CLoseUI();
};

}  // namespace slidegate
