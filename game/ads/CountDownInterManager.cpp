// CountDownInterManager.cpp: the countdown routine, a second at a time in game time.
#include "game/ads/CountDownInterManager.h"

#include "engine/core/Log.h"

namespace slidegate {

// Keeps one countdown in currentTimer: Start fills it, and each reset stops the running routine
// before refilling and restarting, so two never tick together.
void CountDownInterManager::Awake() {
    Singleton::Awake();
    if (Current.get() == this) sg::Engine::Current().DontDestroyOnLoad(node());
}

void CountDownInterManager::Start() {
    currentTimer = countdownTimer;
    StartRoutine(CountDown());
}

sg::Routine CountDownInterManager::CountDown() {
    while (currentTimer > 0) {
        co_await sg::WaitSeconds{1};
        currentTimer -= 1;
        // A start value of 2.5 runs 1.5, 0.5, -0.5, and the last is raised to 0, so CurrentTimer()
        // is not left negative.
        if (currentTimer <= 0) currentTimer = 0;
    }
}

void CountDownInterManager::ResetHandleWin() {
    StopAllRoutines();
    sg::Log::Info("ResetTime Win!");
    currentTimer = currentTimerWin;
    StartRoutine(CountDown());
}

void CountDownInterManager::ResetHandleLoss() {
    StopAllRoutines();
    sg::Log::Info("ResetTime Loss!");
    currentTimer = currentTimerLoss;
    StartRoutine(CountDown());
}

}  // namespace slidegate
