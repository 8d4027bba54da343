// UIRefillThunder.cpp: a hammer use for coins or an advert; the blocks then wait for the blow.
#include "game/ui/UIRefillThunder.h"

#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {
namespace {

/// The blocks enter hammer targeting and the level waits for the blow.
void AimHammer() {
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    GameManager::Instance()->BooterHammer(true);
}

}  // namespace

void UIRefillThunder::Purchase() {
    PlayClick();
    CoinSpend(coin);
    UserData& record = Record();
    record.thunder += 1;
    AimHammer();
    record.thunder -= 1;
    LevelMananger::Instance()->ChangeState(GameStates::Hammer);
    UpdateUI();
    Hide();
}

void UIRefillThunder::OnRewardedAdSucess() {
    GameManager::Instance()->ActiveNotiAds();
    PlayClick();
    AimHammer();
    LevelMananger::Instance()->ChangeState(GameStates::Hammer);
    UpdateUI();
    Hide();
}

void UIRefillThunder::Close() {
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    Hide();
}

}  // namespace slidegate
