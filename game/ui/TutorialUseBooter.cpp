// TutorialUseBooter.cpp
#include "game/ui/TutorialUseBooter.h"

#include "engine//core/Input.h"
#include "engine/core/Node.h"
#include "game/board/LevelMananger.h"
#include "game/ui/UIUnLockNewItem.h"

namespace slidegate {

// Once armed by ChangeTouch, waits for a press or the continue key, then runs the level and closes
// the popup.
void TutorialUseBooter::Update() {
    if (!isTouch || (!sg::Input::GetMouseButtonDown(0) && !sg::Input::GetContinueKeyUp())) return;
    // Disarmed first, so each arming acts once.
    isTouch = false;
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    if (popup) popup->HideOnRelease();
}

}  // namespace slidegate
