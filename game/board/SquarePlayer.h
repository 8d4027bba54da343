// SquarePlayer.h: a highlight that goes away at the first press of the pointer.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

class SquarePlayer : public sg::Component {
  public:
    void Update() override;
};

}  // namespace slidegate
