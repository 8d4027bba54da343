// UILose.cpp: the lose panel's retry, thunder offer and way home.
#include "game/ui/UILose.h"

#include "engine/core/Random.h"
#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/lives/HeartManager.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

void UILose::Awake() {
    UIElement::Awake();
    Wire(retrybtn, [this] { Retry(); });
    Wire(btnClose, [this] { Close(); });
}

void UILose::Start() {
    LevelMananger::Instance()->ChangeState(GameStates::Lose);
    UpdateUI();
}

void UILose::UpdateUI() {
    if (txtDes) txtDes->text = "LEVEL " + std::to_string(Record().mapLevel + 1);
    SetRandomWinText();
}

void UILose::SetRandomWinText() {
    LevelMananger* level = LevelMananger::Instance();
    if (level->lsLose.empty() || !txtDes) return;
    const int pick = sg::Random::Range(0, static_cast<int>(level->lsLose.size()));
    txtDes->text = level->lsLose[static_cast<std::size_t>(pick)];
}

void UILose::Retry() {
    PlayClick();
    SDKBridge::ShowInterLose();
    const UserData& record = Record();
    if (record.loseCount > 2 && record.thunder <= 0 && record.GetIsRealdyUnlock(EUnlock) &&
        ShowPanel("UISaleOfThunder"))
        return;
    ResetGame();
}

void UILose::ResetGame() {
    // The level reloads after this frame; a second press must not spend a second refill.
    Disable(retrybtn);
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    GameManager::Instance()->Reset();
}

void UILose::Close() {
    PlayClick();
    // Without a home screen in the build the panel stays, so a retry is still there.
    if (!ShowPanel("UIHome")) return;
    Hide();
}

}  // namespace slidegate
