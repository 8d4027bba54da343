// TimedNotice.h: a notice that switches itself off a few seconds after it was switched on.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

class TimedNotice : public sg::Component {
  public:
    float seconds = 3;

    template <class V>
    void Fields(V& v) {
        v("seconds", seconds);
    }

    void OnEnable() override;

  private:
    sg::Routine HideLater();
};

}  // namespace slidegate
