// UISetting.cpp
#include "game/ui/UISetting.h"

#include "game/audio/AudioManager.h"
#include "game/ui/GameUI.h"

namespace slidegate {

// Plays the click, shows the home panel if the interface returns one, then hides this panel.
void UISetting::CloseSetting() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
    if (UIElement* home = GameUI::Instance()->Get("UIHome")) home->Show();
    Hide();
}

}  // namespace slidegate
