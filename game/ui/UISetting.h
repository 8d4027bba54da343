// UISetting.h: the settings panel of the home screen: the three switches, closing back home.
#pragma once

#include "game/ui/UISettingBase.h"

namespace slidegate {

class UISetting : public Panel<UISetting, UISettingBase> {
  public:
    template <class V>
    void Fields(V& v) {
        SettingFields(v);
    }

    bool DestroyOnHide() const override { return true; }

    /// Back to the home screen.
    void CloseSetting() override;
};

}  // namespace slidegate
