// ScreenFade.h: the start scene's component: launches the game, then shows the loading bar,
// which loads the gameplay scene when full.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace slidegate {

class ScreenFade : public sg::Component {
  public:
    std::string _nameScene = "Game";

    template <class V>
    void Fields(V& v) {
        v("_nameScene", _nameScene);
    }

    void Awake() override;
    /// Once every component of the start scene is awake, the bar starts.
    void Start() override;
};

}  // namespace slidegate
