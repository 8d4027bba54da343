// HeartUI.h: the energy label: the time to the next energy point, "Full", or what is left of
// infinite energy, refreshed once a second.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace slidegate {

class HeartUI : public sg::Component {
  public:
    sg::Ref<sg::Text> timerText;
    sg::RoutineHandle timerCoroutine;

    template <class V>
    void Fields(V& v) {
        v("timerText", timerText);
    }

    /// Subscribes; the label's first showing starts its routine in Start, once the energy
    /// manager of the scene is awake, and every later showing at once.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Runs the routine for the infinite flag: the infinite countdown or the regeneration one.
    void UpdateUI(int energy, bool isInfinite);

    /// "MM:SS" of whole minutes and seconds; hours are left out.
    static std::string Clock(int seconds);

  private:
    sg::Routine NormalRoutine();
    sg::Routine InfiniteRoutine();

    int subscription_ = 0;
    bool started_ = false;
};

}  // namespace slidegate
