// UIHint.h: a hint popup with a picture; either button closes it.
#pragma once

#include "game/ui/UIElement.h"

namespace slidegate {

class UIHint : public Panel<UIHint> {
  public:
    sg::Ref<sg::Button> _btnBack;
    sg::Ref<sg::Button> _btnDone;
    sg::Ref<sg::Image> _imgHint;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("_btnBack", _btnBack);
        v("_btnDone", _btnDone);
        v("_imgHint", _imgHint);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
};

}  // namespace slidegate
