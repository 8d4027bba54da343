// Manager.h: the ad test scene's keeper: its node survives scene loads.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

class Manager : public sg::Component {
  public:
    template <class V>
    void Fields(V&) {}

    void Awake() override;
};

}  // namespace slidegate
