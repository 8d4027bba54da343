// UILose.h: the panel of a lost level: a retry, or the thunder offer for a player who keeps
// losing, and the way home.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/UserData.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UILose : public Panel<UILose> {
  public:
    sg::Ref<sg::Button> retrybtn;
    /// The template's way home.
    sg::Ref<sg::Button> btnClose;
    sg::Ref<sg::Text> txtDes;
    /// The item whose unlock level opens the thunder offer to a player who keeps losing.
    slidegate::EUnlock EUnlock = slidegate::EUnlock::BlockHammer;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("retrybtn", retrybtn);
        v("btnClose", btnClose);
        v("txtDes", txtDes);
        v("EUnlock", EUnlock);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    void Start() override;

    /// Plays the level again, or first offers a thunder to a player who keeps losing.
    void Retry();
    /// Goes home.
    void Close();
    void UpdateUI();
    void SetRandomWinText();
    void ResetGame();
};

}  // namespace slidegate
