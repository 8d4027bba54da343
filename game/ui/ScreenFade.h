// ScreenFade.h: the start scene's component: launches the game, then loads the gameplay scene.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace slidegate {

class ScreenFade : public sg::Component {
  public:
    std::string _nameScene = "Game";
    /// How long the loading bar takes to fill (real seconds).
    double loadingSeconds = 1.5;

    template <class V>
    void Fields(V& v) {
        v("_nameScene", _nameScene);
        v("loadingSeconds", loadingSeconds);
    }

    void Awake() override;
    void Start() override;

  private:
    sg::Routine Loading();
};

}  // namespace slidegate
