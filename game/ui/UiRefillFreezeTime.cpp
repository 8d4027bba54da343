// UiRefillFreezeTime.cpp: freezes for coins or an advert; one starts at once.
#include "game/ui/UiRefillFreezeTime.h"

#include "game/audio/AudioManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {
namespace {

// Carries out the ways the freeze offer ends: coins paid, a rewarded advert finished, or a plain
// close. Each puts the level back into the Run state and hides the panel; the two that grant a
// freeze also call Freeze on the audio manager, start the freeze on the countdown found in Awake,
// and set isTouch again.
void FreezeSound() {
    if (AudioManager::instance) AudioManager::instance->Freeze();
}

}  // namespace

void UiRefillFreezeTime::Awake() {
    UIRefillBase::Awake();
    timeCountDownUI = LevelTimer::Find();
}

void UiRefillFreezeTime::Purchase() {
    FreezeSound();
    CoinSpend(coin);
    UserData& record = Record();
    record.freeze += countAddFrezzeTime;
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    if (timeCountDownUI) timeCountDownUI->ActionChangeFreeze();
    // Together with the addition above, the record gains countAddFrezzeTime - 1: nothing for 1,
    // two for 3.
    record.freeze -= 1;
    UpdateUI();
    Hide();
    GameManager::Instance()->isTouch = true;
}

// The record's freeze count is not changed in this method: the advert's freeze is started
// directly.
void UiRefillFreezeTime::OnRewardedAdSucess() {
    GameManager::Instance()->ActiveNotiAds();
    UpdateUI();
    FreezeSound();
    if (timeCountDownUI) timeCountDownUI->ActionChangeFreeze();
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    GameManager::Instance()->isTouch = true;
    Hide();
}

void UiRefillFreezeTime::Close() {
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    Hide();
}

}  // namespace slidegate
