// UiNoti.h: a notice popup whose button starts the level again.
#pragma once

#include "game/ui/UIElement.h"

namespace slidegate {

class UiNoti : public Panel<UiNoti> {
  public:
    /// The template's control that restarts the level.
    sg::Ref<sg::Button> _btnReset;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("_btnReset", _btnReset);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    void ResetGame();
};

}  // namespace slidegate
