// TouchNotifi.h: marks a notice of the HUD; it does nothing itself.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

class TouchNotifi : public sg::Component {
  public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace slidegate
