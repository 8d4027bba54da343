// UIRefillEnergy.cpp: a start of the level for coins or an advert when the energy ran out.
#include "game/ui/UIRefillEnergy.h"

#include <cstdio>

#include "game/board/GameManager.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/HeartManager.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {
namespace {

// Coins and advert both end here: hearts are refilled and touch is switched on before the level is
// reset. Purchase and OnRewardedAdSucess lock the buttons first, so a second press cannot pay
// again.
void PlayNow() {
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    GameManager::Instance()->isTouch = true;
    GameManager::Instance()->Reset();
}

}  // namespace

void UIRefillEnergy::UpdateUI() {
    EnergyManager* energy = EnergyManager::Instance();
    energy->ResumeTimerIfNeeded();
    if (timerTxt) {
        // Drops the fraction and stops at zero: 125.9 seconds shows as 02:05, and a negative time
        // as 00:00.
        const int seconds = std::max(0, static_cast<int>(energy->timeLeft));
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
        timerTxt->text = text;
    }
    UIRefillBase::UpdateUI();
}

void UIRefillEnergy::Purchase() {
    CoinSpend(coin);
    Lock();
    // Shows the reduced balance at once, without waiting for the next Update.
    UpdateUI();
    PlayNow();
}

void UIRefillEnergy::OnRewardedAdSucess() {
    GameManager::Instance()->ActiveNotiAds();
    Lock();
    UpdateUI();
    PlayNow();
}

void UIRefillEnergy::Close() {
    Hide();
    PlayClick();
    ShowPanel("UIHome");
}

}  // namespace slidegate
