// UITimeBooter.cpp: extra seconds for coins or an advert; declined, the attempt costs a heart.
#include "game/ui/UITimeBooter.h"

#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/lives/HeartManager.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {
namespace {

/// More time bought (coins or an advert) counts as the extra-time booster.
void PlayOn() {
    SDKBridge::TrackEventBoosterLevel(Record().mapLevel + 1, "time");
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    GameManager::Instance()->isTouch = true;
}

}  // namespace

void UITimeBooter::Awake() {
    UIRefillBase::Awake();
    timeCountDown = LevelTimer::Find();
}

void UITimeBooter::ShowShop() {
    ShowPanel("UIShop");
}

void UITimeBooter::Purchase() {
    if (timeCountDown) timeCountDown->AddTime(static_cast<float>(timeValue));
    CoinSpend(coin);
    UpdateUI();
    Hide();
    PlayOn();
}

void UITimeBooter::OnRewardedAdSucess() {
    GameManager::Instance()->ActiveNotiAds();
    if (timeCountDown) timeCountDown->AddTime(static_cast<float>(timeValue));
    UpdateUI();
    Hide();
    PlayOn();
}

void UITimeBooter::Close() {
    HeartManager* hearts = HeartManager::Instance.get();
    if (!hearts || hearts->IsOutOfHearts()) {
        GameManager::Instance()->TriggerActiveNoti();
        Record().isActiveNotiDerHeart = true;
        Hide();
        return;
    }
    Lock();
    Disable(btnClose);
    hearts->DecreaseHeart();
    PlayClick();
    GameManager::Instance()->Reset();
}

}  // namespace slidegate
