// HeartUI.cpp: the energy label's two once-a-second routines.
#include "game/ui/HeartUI.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/lives/EnergyManager.h"

namespace slidegate {

// Keeps the energy label current with one of two routines, one for normal energy and one for
// infinite. UpdateUI swaps them, called when the label is shown, on energy events, and by a
// routine that finds the mode has changed. OnDisable drops the subscription and stops the routine.
std::string HeartUI::Clock(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

void HeartUI::OnEnable() {
    EnergyManager* energy = EnergyManager::Instance();
    subscription_ = energy->OnEnergyChanged.Add(
        [this](int points, bool infinite) { UpdateUI(points, infinite); });
    if (started_) UpdateUI(0, energy->IsInfiniteEnergy());
}

void HeartUI::Start() {
    started_ = true;
    UpdateUI(0, EnergyManager::Instance()->IsInfiniteEnergy());
}

void HeartUI::OnDisable() {
    if (EnergyManager::HasInstance() && subscription_)
        EnergyManager::Instance()->OnEnergyChanged.Remove(subscription_);
    subscription_ = 0;
    StopAllRoutines();
}

// The energy argument is ignored because the routines read the record themselves, so callers can
// pass 0. Stopping first keeps two routines from writing the same label.
void HeartUI::UpdateUI(int, bool isInfinite) {
    StopAllRoutines();
    timerCoroutine = StartRoutine(isInfinite ? InfiniteRoutine() : NormalRoutine());
}

sg::Routine HeartUI::NormalRoutine() {
    while (true) {
        EnergyManager* energy = EnergyManager::Instance();
        if (energy->IsInfiniteEnergy()) {
            // This call also stops the routine making it, so co_return must follow directly.
            UpdateUI(0, true);
            co_return;
        }
        const UserData& user = Game::Data->Load<UserData>();
        if (timerText)
            timerText->text = user.Energy < user.maxEnergy
                                  ? Clock(static_cast<int>(std::floor(energy->GetTimeLeft())))
                                  : "Full";
        co_await sg::WaitSeconds{1};
    }
}

sg::Routine HeartUI::InfiniteRoutine() {
    while (true) {
        EnergyManager* energy = EnergyManager::Instance();
        if (!energy->IsInfiniteEnergy()) {
            UpdateUI(0, false);
            co_return;
        }
        const auto left = std::chrono::floor<std::chrono::seconds>(energy->GetInfiniteTimeLeft());
        // Clock wraps minutes at 60, so 3700 seconds left reads 01:40.
        if (timerText) timerText->text = Clock(static_cast<int>(left.count()));
        co_await sg::WaitSeconds{1};
    }
}

}  // namespace slidegate
