// UIStoreKey.h: the popup that adds a key, opened from the level list.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIStoreKey : public Panel<UIStoreKey> {
  public:
    sg::Ref<sg::Button> _btnClose;
    sg::Ref<sg::Button> _btnGetKey;
    /// The template's control that takes a key back.
    sg::Ref<sg::Button> _btnSubKey;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("_btnClose", _btnClose);
        v("_btnGetKey", _btnGetKey);
        v("_btnSubKey", _btnSubKey);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return true; }

    void Awake() override;
    void AddKey();
    void SubKey();
    void Close();

  private:
    /// Every panel that shows the key count redraws it.
    static void RefreshKeyTexts();
};

}  // namespace slidegate
