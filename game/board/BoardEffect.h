// BoardEffect.h: marks a node that plays a passing effect over the board (a slide's impact, the
// hammer's strike) and the piece it plays for, so what shows the board reads it from here.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace slidegate {

class BoardEffect final : public sg::Component {
  public:
    enum class Shows { Impact, HammerStrike };

    Shows shows = Shows::Impact;
    /// The piece it plays for: the hammer's strike takes that piece's colours.
    sg::Ref<sg::Node> piece;
};

}  // namespace slidegate
