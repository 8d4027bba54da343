// PauseButton.h: the level's pause button: pauses the level and shows the pause panel. It sits
// in the game scene on its own until the in-game panel takes it over.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace slidegate {

class PauseButton : public sg::Component {
  public:
    sg::Ref<sg::Button> button;

    template <class V>
    void Fields(V& v) {
        v("button", button);
    }

    void Start() override;
    /// P on a keyboard pauses a level in play, as the button does.
    void Update() override;
    void OnPause();
};

}  // namespace slidegate
