// LevelItem.h: one level badge: its number, and the done, current and locked markers.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace slidegate {

enum class BadgeState { Open, Done, Current, Locked };

class LevelItem : public sg::Component {
  public:
    sg::Ref<sg::Text> _txtLevel;
    sg::Ref<sg::Node> objDone;
    sg::Ref<sg::Node> objCurrent;
    sg::Ref<sg::Node> objLocked;
    sg::Ref<sg::Button> button;
    /// The level number the badge stands for (1-based).
    int level = 0;
    /// Runs with `level` when an open badge is tapped.
    std::function<void(int)> onPick;

    template <class V>
    void Fields(V& v) {
        v("_txtLevel", _txtLevel);
        v("objDone", objDone);
        v("objCurrent", objCurrent);
        v("objLocked", objLocked);
        v("button", button);
    }

    void Awake() override;
    sg::Text* TxtLevle() const { return _txtLevel.get(); }
    /// Shows `number` on the badge.
    void SetLevel(int number);
    /// Switches the markers for `state`; only a locked badge refuses taps.
    void SetState(BadgeState state);
    BadgeState State() const { return state_; }

    /// The badge of level `number` when `furthest` levels have been reached (won or skipped
    /// past): earlier ones done, the next one current, later ones locked.
    static BadgeState StateFor(int number, int furthest);

  private:
    BadgeState state_ = BadgeState::Open;
};

}  // namespace slidegate
