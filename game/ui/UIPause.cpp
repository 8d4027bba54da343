// UIPause.cpp
#include "game/ui/UIPause.h"

#include "game/audio/AudioManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/ui/GameUI.h"

namespace slidegate {

// Leads out of a paused level in two ways: CloseSetting undoes the pause and hides the panel,
// while HomeUI hands over to the confirmation panel or, failing that, to the home screen.
void UIPause::Awake() {
    UISettingBase::Awake();
    Wire(btn_home, [this] { HomeUI(); });
}

void UIPause::CloseSetting() {
    auto* game = GameManager::Instance();
    game->isGamePause = false;
    if (AudioManager::instance) AudioManager::instance->ClickButton();
    game->isTouch = true;
    LevelMananger::Instance()->ChangeStateRun();
    Hide();
}

void UIPause::HomeUI() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
    // This panel stays shown under the confirmation, so it is still there if that one is
    // dismissed.
    if (UIElement* sure = GameUI::Instance()->Get("UISure")) {
        sure->Show();
        return;
    }
    // Without the confirmation panel in the build, giving up goes straight home.
    if (UIElement* home = GameUI::Instance()->Get("UIHome")) {
        home->Show();
        Hide();
    }
}

}  // namespace slidegate
