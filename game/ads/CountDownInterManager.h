// CountDownInterManager.h: the spacing of the win and lose interstitials: a countdown in game
// seconds, long after launch, shorter after each interstitial shown at a win or a loss.
#pragma once

#include "game/frame/Singleton.h"

namespace slidegate {

/// Placed in the start scene and kept across scene loads.
class CountDownInterManager : public Singleton<CountDownInterManager> {
  public:
    float countdownTimer = 180;
    float currentTimerWin = 90;
    float currentTimerLoss = 45;

    template <class V>
    void Fields(V& v) {
        v("countdownTimer", countdownTimer);
        v("currentTimerWin", currentTimerWin);
        v("currentTimerLoss", currentTimerLoss);
    }

    void Awake() override;
    void Start() override;

    /// An interstitial may be shown now.
    bool IsOutOfCurrentTime() const { return currentTimer <= 0; }
    void ResetHandleWin();
    void ResetHandleLoss();
    /// Seconds left.
    float CurrentTimer() const { return currentTimer; }

  private:
    sg::Routine CountDown();

    float currentTimer = 0;
};

}  // namespace slidegate
