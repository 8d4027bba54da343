// UIUnlockHeart.h: the information popup of a locked heart slot.
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIUnlockHeart : public Panel<UIUnlockHeart> {
  public:
    sg::Ref<sg::Button> btnClose;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("btnClose", btnClose);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    /// Hides the popup and resumes the level.
    void Close();
};

}  // namespace slidegate
