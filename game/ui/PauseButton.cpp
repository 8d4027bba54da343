// PauseButton.cpp
#include "game/ui/PauseButton.h"

#include "game/audio/AudioManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/ui/GameUI.h"

namespace slidegate {

void PauseButton::Start() {
    if (button) button->onClick.Add([this] { OnPause(); });
}

void PauseButton::OnPause() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
    GameManager::Instance()->isGamePause = true;
    LevelMananger::Instance()->ChangeStatePauseGame();
    if (UIElement* pause = GameUI::Instance()->Get("UIPause")) pause->Show();
}

}  // namespace slidegate
