// UITutorial.h: the first level's tutorial overlay: holds the level until the first touch
// (or Enter or an arrow key).
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

class UITutorial : public sg::Component {
  public:
    template <class V>
    void Fields(V&) {}

    void Start() override;
    void Update() override;
};

}  // namespace slidegate
