// UiNoti.cpp: the popup's restart reloads the level and lets it run.
#include "game/ui/UiNoti.h"

#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"

namespace slidegate {

void UiNoti::Awake() {
    UIElement::Awake();
    if (_btnReset) _btnReset->onClick.Add([this] { ResetGame(); });
}

void UiNoti::ResetGame() {
    GameManager::Instance()->Reset();
    LevelMananger::Instance()->ChangeStateRun();
}

}  // namespace slidegate
