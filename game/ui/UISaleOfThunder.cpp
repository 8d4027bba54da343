// UISaleOfThunder.cpp: the thunder offer: a hammer use for coins, or for an advert from the daily
// allowance, which also forgives the losses so far.
#include "game/ui/UISaleOfThunder.h"

#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/lives/HeartManager.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

// Grants a hammer use for coins, or thunderCount of them for an advert counted against the
// allowance in the progress record. Both paths write the record before UpdateUI redraws the
// remaining count, then hide the panel. Declining through Close instead sets the level running,
// resets the hearts when a heart manager exists, and resets the game.
void UISaleOfThunder::Awake() {
    UIRefillBase::Awake();
    if (!Record().GetThunder()) Disable(btnGetOne);
    UpdateUI();
}

void UISaleOfThunder::UpdateUI() {
    UIRefillBase::UpdateUI();
    const UserData& record = Record();
    if (txtCountUnlockHeart)
        txtCountUnlockHeart->text = "Remaining: " + std::to_string(record.currentThunder) + "/" +
                                    std::to_string(record.maxThunder);
}

void UISaleOfThunder::Purchase() {
    PlayClick();
    CoinSpend(coin);
    Record().thunder += 1;
    UpdateUI();
    Hide();
}

void UISaleOfThunder::OnRewardedAdSucess() {
    UserData& record = Record();
    record.currentThunder -= 1;
    record.loseCount = 0;
    record.thunder += thunderCount;
    // Taking the last offer brings the count from 1 to 0 and shuts the advert button; a count
    // already at 0 would fall to -1, so it is put back to 0 before UpdateUI shows it.
    if (record.currentThunder <= 0) {
        record.currentThunder = 0;
        Disable(btnGetOne);
    }
    GameManager::Instance()->ActiveNotiAds();
    PlayClick();
    UpdateUI();
    Hide();
}

void UISaleOfThunder::Close() {
    Hide();
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    GameManager::Instance()->Reset();
}

}  // namespace slidegate
