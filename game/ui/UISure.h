// UISure.h: asks the player to confirm giving the level up from the pause panel.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UISure : public Panel<UISure> {
  public:
    sg::Ref<sg::Button> btnClose;
    sg::Ref<sg::Button> giveUpBtn;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("btnClose", btnClose);
        v("giveUpBtn", giveUpBtn);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    /// Goes home when there is energy for another start; otherwise offers energy.
    void GiveUp();
    void CLoseUI();
};

}  // namespace slidegate
