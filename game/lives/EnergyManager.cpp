// EnergyManager.cpp: energy spent on a level start, regained over time, and its catch-up.
#include "game/lives/EnergyManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate {
namespace {

/// Truncates toward zero into an int, saturating where the value does not fit.
int TruncateToInt(double value) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), lo, hi));
}

/// The interval in whole seconds, for the remainder of a catch-up. An interval below one
/// second counts as one, so the remainder is always defined.
std::int64_t WholeSeconds(float interval) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(interval));
}

}  // namespace

std::int64_t EnergyManager::GetCurrentUnixTime() {
    return sg::Clock::UnixSeconds();
}

void EnergyManager::Awake() {
    userData = &Game::Data->Load<UserData>();
    LoadLastTime();
    if (userData->Energy < userData->maxEnergy && !IsInfiniteEnergy()) StartTimer();
}

void EnergyManager::Update() {
    if (Game::DevShortcuts && sg::Input::GetKeyUp(sg::KeyCode::Space))
        AddInfiniteEnergy(std::chrono::seconds{20});
    HandleInfiniteEnergyStatus();
}

void EnergyManager::OnApplicationPause(bool paused) {
    UserData& d = *userData;
    // A full store has nothing to catch up (and its regeneration time stays as it is).
    if (paused || d.Energy >= d.maxEnergy) return;
    const int before = d.Energy;
    LoadLastTime();
    if (d.Energy == before) return;
    if (d.Energy >= d.maxEnergy && IsTimerRunning()) {
        StopRoutine(timer_);
        timer_ = {};
    }
    Save();
    Raise(IsInfiniteEnergy());
}

void EnergyManager::LoadLastTime() {
    UserData& d = *userData;
    const std::int64_t now = GetCurrentUnixTime();
    if (d.timeAdd == 0) {
        d.timeAdd = static_cast<std::int32_t>(now);
        timeLeft = interval;
        Save();
        return;
    }
    const std::int64_t elapsed = now - d.timeAdd;
    if (elapsed < 0) {
        // The device clock was set back past the last step: a fresh interval counts from now.
        // Counting toward the stored time instead would push the next point up to another
        // interval away at every level's start, until the clock caught up with it.
        d.timeAdd = static_cast<std::int32_t>(now);
        timeLeft = interval;
        return;
    }
    const int steps = TruncateToInt(static_cast<double>(elapsed) / interval);
    const std::int64_t remainder = elapsed % WholeSeconds(interval);
    if (steps < 1) {
        timeLeft = interval - static_cast<float>(remainder);
        return;
    }
    d.Energy = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{d.Energy} + steps, 0, d.maxEnergy));
    if (d.Energy < d.maxEnergy) {
        timeLeft = interval - static_cast<float>(remainder);
        d.timeAdd = static_cast<std::int32_t>(now - remainder);  // start of the running interval
    } else {
        timeLeft = interval;
        d.timeAdd = static_cast<std::int32_t>(now);
    }
}

void EnergyManager::StartTimer() {
    timer_ = StartRoutine(Timer());
}

void EnergyManager::PauseTimer() {
    pausedTimeLeft = timeLeft;
    StopRoutine(timer_);
    timer_ = {};
}

sg::Routine EnergyManager::Timer() {
    UserData& d = *userData;
    if (d.Energy >= d.maxEnergy) co_return;
    for (;;) {
        while (timeLeft <= 0) {
            d.Energy = std::clamp(d.Energy + 1, 0, d.maxEnergy);
            d.timeAdd = static_cast<std::int32_t>(GetCurrentUnixTime());
            Save();
            Raise(IsInfiniteEnergy());
            if (d.Energy >= d.maxEnergy) co_return;
            timeLeft = interval;
        }
        co_await sg::WaitSeconds{1};
        timeLeft -= 1;
    }
}

bool EnergyManager::TryUseEnergy() {
    ResumeTimerIfNeeded();
    if (IsInfiniteEnergy()) return true;
    UserData& d = *userData;
    if (d.Energy <= 0) return false;
    // Regeneration counts from the moment the store stops being full: from an older time, the
    // next start-up's catch-up (every level's scene load) would hand the point straight back.
    if (d.Energy >= d.maxEnergy) d.timeAdd = static_cast<std::int32_t>(GetCurrentUnixTime());
    d.Energy -= 1;
    Save();
    if (d.Energy < d.maxEnergy && !IsTimerRunning()) {
        if (pausedTimeLeft < 0) timeLeft = interval;
        StartTimer();
    }
    Raise(IsInfiniteEnergy());
    return true;
}

void EnergyManager::ResumeTimerIfNeeded() {
    if (pausedTimeLeft >= 0) {
        timeLeft = pausedTimeLeft;
        pausedTimeLeft = -1;
    }
    if (userData->Energy < userData->maxEnergy && !IsTimerRunning()) StartTimer();
}

std::chrono::duration<float> EnergyManager::GetInfiniteTimeLeft() const {
    const auto left = static_cast<float>(userData->infiniteEnergyEndTime - GetCurrentUnixTime());
    return std::chrono::duration<float>(std::max(0.f, left));
}

bool EnergyManager::IsInfiniteEnergy() const {
    return GetInfiniteTimeLeft().count() > 0;
}

void EnergyManager::AddInfiniteEnergy(std::chrono::duration<double> duration) {
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration);
    userData->infiniteEnergyEndTime = GetCurrentUnixTime() + whole.count();
    Save();
    if (IsTimerRunning()) PauseTimer();
    Raise(true);
}

void EnergyManager::HandleInfiniteEnergyStatus() {
    const bool infinite = IsInfiniteEnergy();
    if (infinite && !wasInfinite) {
        if (IsTimerRunning()) PauseTimer();
        wasInfinite = true;
        Raise(true);
    } else if (!infinite && wasInfinite) {
        wasInfinite = false;
        ResumeTimerIfNeeded();
        Raise(false);
    }
}

int EnergyManager::GetEnergy() const {
    return userData->Energy;
}
int EnergyManager::GetMaxEnergy() const {
    return userData->maxEnergy;
}
bool EnergyManager::IsOutOfEnergy() const {
    return userData->Energy <= 0;
}

void EnergyManager::Save() {
    Game::Data->Save<UserData>();
}

void EnergyManager::Raise(bool infinite) {
    OnEnergyChanged.Invoke(userData->Energy, infinite);
}

}  // namespace slidegate
