// TutorialUseBooter.h: the booster tutorial's last step: once the marker has reached the
// booster's button, the next tap lets the level run and closes the popup.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

class UIUnLockNewItem;

class TutorialUseBooter : public sg::Component {
  public:
    sg::Ref<UIUnLockNewItem> popup;
    bool isTouch = false;

    template <class V>
    void Fields(V& v) {
        v("popup", popup);
    }

    /// Arms the closing tap.
    void ChangeTouch() { isTouch = true; }
    void Update() override;
};

}  // namespace slidegate
