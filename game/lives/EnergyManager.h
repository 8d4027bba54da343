// EnergyManager.h: the energy a level start costs, one point back every `interval` seconds up
// to the cap, infinite-energy periods, and the catch-up for the time the game was not running.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Event.h"
#include "game/frame/Singleton.h"

namespace slidegate {

class UserData;

class EnergyManager : public Singleton<EnergyManager> {
  public:
    UserData* userData = nullptr;
    /// Seconds per regenerated point.
    float interval = 600;
    /// Seconds until the next point; counts down in game time while regeneration runs.
    float timeLeft = 0;
    /// `timeLeft` kept while infinite energy holds regeneration; -1 when nothing is kept.
    float pausedTimeLeft = -1;
    /// Infinite energy was on at the last per-frame check.
    bool wasInfinite = false;
    /// (energy, infinite energy on), raised after every change.
    sg::Event<int, bool> OnEnergyChanged;

    template <class V>
    void Fields(V& v) {
        v("interval", interval);
    }

    /// Replaces the singleton's creation step: catch up on the time away, then regenerate
    /// while below the cap.
    void Awake() override;
    void Update() override;
    /// Back from the background: the points earned while away are added at once, as at
    /// start-up, rather than when the next level loads.
    void OnApplicationPause(bool paused) override;

    /// Spends one point to start a level; true when the start may go ahead (always while
    /// infinite energy is on, and then nothing is spent).
    bool TryUseEnergy();
    bool IsInfiniteEnergy() const;
    /// What is left of infinite energy, zero when it is off.
    std::chrono::duration<float> GetInfiniteTimeLeft() const;
    /// Infinite energy from now for the whole seconds of `duration`; replaces any end time
    /// already set rather than extending it.
    void AddInfiniteEnergy(std::chrono::duration<double> duration);
    /// Restarts regeneration if it should run; call before reading the timer.
    void ResumeTimerIfNeeded();
    int GetEnergy() const;
    int GetMaxEnergy() const;
    bool IsOutOfEnergy() const;
    float GetTimeLeft() const { return timeLeft; }
    /// Regeneration is counting down.
    bool IsTimerRunning() const { return IsRunning(timer_); }

    /// Whole seconds since 1970-01-01 00:00:00 UTC on the device's clock.
    static std::int64_t GetCurrentUnixTime();

  private:
    /// Adds the points earned since `timeAdd` and sets `timeLeft` for the interval running now.
    void LoadLastTime();
    void StartTimer();
    /// Stops regeneration, keeping `timeLeft` for when it resumes.
    void PauseTimer();
    sg::Routine Timer();
    void HandleInfiniteEnergyStatus();
    void Save();
    void Raise(bool infinite);

    sg::RoutineHandle timer_;
};

}  // namespace slidegate
