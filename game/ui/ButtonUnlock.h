// ButtonUnlock.h: a lockable control (a HUD booster button): a locked look with its unlock
// level until the player reaches that level, the normal look from then on.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/frame/UserData.h"

namespace slidegate {

class ButtonUnlock : public sg::Component {
  public:
    sg::Ref<sg::Node> Nomal;
    sg::Ref<sg::Node> Unlock;
    sg::Ref<sg::Text> txtLevel;
    EUnlock eUnlock = EUnlock::Freezer;

    template <class V>
    void Fields(V& v) {
        v("Nomal", Nomal);
        v("Unlock", Unlock);
        v("txtLevel", txtLevel);
        v("EUnlock", eUnlock);
    }

    void Start() override;
    void OnEnable() override;
    /// Writes the unlock level on the locked look and shows the locked look.
    void Init();
    /// Shows the normal look once the current level has reached the unlock level.
    void SetUp();

  private:
    bool started_ = false;
};

}  // namespace slidegate
