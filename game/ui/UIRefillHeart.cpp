// UIRefillHeart.cpp: buying refill-hearts boosters and playing the level again.
#include "game/ui/UIRefillHeart.h"

#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/lives/HeartManager.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {
namespace {

// Restarts the level for both ways of paying, which refill the hearts and hide the panel before
// calling it. Close is the way out without paying, and the hearts left decide where it leads.
void PlayAgain() {
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    GameManager::Instance()->isTouch = true;
    GameManager::Instance()->Reset();
}

}  // namespace

void UIRefillHeart::Purchase() {
    CoinSpend(coin);
    // The coins buy boosters for the record on top of the refilled hearts; the advert below gives
    // the refill alone.
    Record().addHeart += countAddHeart;
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    UpdateUI();
    Lock();
    Hide();
    PlayAgain();
}

void UIRefillHeart::OnRewardedAdSucess() {
    GameManager::Instance()->ActiveNotiAds();
    UpdateUI();
    Lock();
    Hide();
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    PlayAgain();
}

void UIRefillHeart::Close() {
    Hide();
    // With no hearts left the level cannot resume, so closing the offer leads to the lose panel.
    if (HeartManager::Instance && HeartManager::Instance->IsOutOfZeroHearts()) {
        ShowPanel("UILose");
        return;
    }
    // Hearts are left: play goes on where it was paused.
    LevelMananger::Instance()->ChangeState(GameStates::Run);
}

}  // namespace slidegate
