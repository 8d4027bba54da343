// LayoutHearts.h: the level's row of heart slots: full, breaking, empty and locked slots with
// their buy buttons, mirroring the hearts of the level being played.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/frame/UserData.h"
#include "game/lives/Heart.h"

namespace slidegate {

class LayoutHearts : public sg::Component {
  public:
    static inline sg::Ref<LayoutHearts> Instance;

    EUnlock eUnlock = EUnlock::RefillHearts;
    std::vector<sg::Ref<slidegate::Heart>> Heart;
    sg::Ref<sg::Node> LayOutUnlock;

    template <class V>
    void Fields(V& v) {
        v("EUnlock", eUnlock);
        v("Heart", Heart);
        v("LayOutUnlock", LayOutUnlock);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Shows `current` hearts left of `max` open slots; the slot at `current` breaks.
    void UpdateHeartsUI(int current, int max);

  private:
    int subscription_ = 0;
};

}  // namespace slidegate
