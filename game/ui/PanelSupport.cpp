// PanelSupport.cpp: the steps many panels share.
#include "game/ui/PanelSupport.h"

#include "game/audio/AudioManager.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/ui/GameUI.h"

namespace slidegate {

// Helpers that spare panels their own null checks: an unset button, sound manager or panel is
// passed over quietly.
void Wire(const sg::Ref<sg::Button>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

void Disable(const sg::Ref<sg::Button>& button) {
    if (button) button->interactable = false;
}

void PlayClick() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
}

// Callers that go on to use the panel must check the result for null first.
UIElement* ShowPanel(std::string_view panelClass) {
    UIElement* panel = GameUI::Instance()->Get(panelClass);
    if (panel) panel->Show();
    return panel;
}

// Returns a reference, so a caller's changes land in the loaded record itself.
UserData& Record() {
    return Game::Data->Load<UserData>();
}

}  // namespace slidegate
