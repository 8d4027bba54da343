// UITutorial.cpp: the overlay pauses the level as it starts and resumes it on the first touch.
#include "game/ui/UITutorial.h"

#include "engine/core/Input.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate {

void UITutorial::Start() {
    LevelMananger::Instance()->ChangeStatePauseGame();
}

void UITutorial::Update() {
    if (!sg::Input::GetMouseButtonDown(0) && !sg::Input::GetContinueKeyUp()) return;
    Game::Data->Load<UserData>().tutorial = false;
    LevelMananger::Instance()->ChangeStateRun();
    node()->SetActive(false);
}

}  // namespace slidegate
