// PauseButton.cpp
#include "game/ui/PauseButton.h"

#include "engine/core/Input.h"
#include "game/audio/AudioManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/ui/GameUI.h"

namespace slidegate {

// Pauses the level from a click or the P key, both ending in OnPause. A click goes there directly,
// while Update first checks touch input, the level's state and the shown panels before it lets the
// key through.
void PauseButton::Start() {
    if (button) button->onClick.Add([this] { OnPause(); });
}

void PauseButton::Update() {
    if (!sg::Input::GetKeyUp(sg::KeyCode::P)) return;
    // Only a level in play: not under a panel (the in-game panel aside) or a popup.
    const GameStates state = LevelMananger::Instance()->_state;
    // Both conditions must hold: touch enabled, and the level in Start or Run.
    if (!GameManager::Instance()->isTouch ||
        (state != GameStates::Start && state != GameStates::Run))
        return;
    // One shown name other than the in-game panel's drops the key press; an empty list lets it
    // pause.
    for (const auto& name : GameUI::Instance()->ShownNames())
        if (name != "UIInGame") return;
    OnPause();
}

void PauseButton::OnPause() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
    GameManager::Instance()->isGamePause = true;
    LevelMananger::Instance()->ChangeStatePauseGame();
    if (UIElement* pause = GameUI::Instance()->Get("UIPause")) pause->Show();
}

}  // namespace slidegate
