// UIPause.h: the pause panel over a paused level: the three switches, resume, and the way to
// give the level up.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UISettingBase.h"

namespace slidegate {

class UIPause : public Panel<UIPause, UISettingBase> {
  public:
    sg::Ref<sg::Button> btn_home;

    template <class V>
    void Fields(V& v) {
        SettingFields(v);
        v("btn_home", btn_home);
    }

    bool DestroyOnHide() const override { return false; }

    void Awake() override;
    /// Resumes the level and hides the panel.
    void CloseSetting() override;
    /// Offers to give the level up.
    void HomeUI();
};

}  // namespace slidegate
