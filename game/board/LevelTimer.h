// LevelTimer.h: what the refill panels ask of the level's countdown (the component on the HUD
// node "CountDownUI"): more seconds, and a freeze.
#pragma once

namespace slidegate {

class LevelTimer {
  public:
    virtual ~LevelTimer() = default;
    /// Adds whole seconds to the time left.
    virtual void AddTime(float seconds) = 0;
    /// Starts a freeze of the countdown.
    virtual void ActionChangeFreeze() = 0;

    /// The countdown of the loaded level, or nullptr when the scene has none.
    static LevelTimer* Find();
};

}  // namespace slidegate
