// UIUnlockHeart.cpp: closing the locked heart slot's popup resumes the level.
#include "game/ui/UIUnlockHeart.h"

#include "game/board/LevelMananger.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

void UIUnlockHeart::Awake() {
    UIElement::Awake();
    Wire(btnClose, [this] { Close(); });
}

void UIUnlockHeart::Close() {
    Hide();
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    PlayClick();
}

}  // namespace slidegate
