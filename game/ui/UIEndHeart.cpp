// UIEndHeart.cpp: playing on with a refill-hearts booster, or giving the level up.
#include "game/ui/UIEndHeart.h"

#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/lives/HeartManager.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

// Turns the panel's three buttons into two ways out: refill the hearts and restart the level, or
// go on to the lose panel. With no booster in the record, the first way leads to the refill panel
// instead.
void UIEndHeart::Awake() {
    UIElement::Awake();
    Wire(yesBtn, [this] { Yes(); });
    Wire(noBtn, [this] { CLoseUI(); });
    Wire(btnClose, [this] { CLoseUI(); });
}

void UIEndHeart::Yes() {
    if (Record().addHeart <= 0) {
        Hide();
        ShowPanel("UIRefillHeart");
        return;
    }
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    SDKBridge::TrackEventBoosterLevel(Record().mapLevel + 1, "hearts");
    // DestroyOnHide is true, so Hide gives this panel up to be destroyed; the steps after it use
    // no member of the panel.
    Hide();
    LevelMananger::Instance()->ChangeState(GameStates::Run);
    PlayClick();
    GameManager::Instance()->Reset();
}

void UIEndHeart::CLoseUI() {
    Hide();
    ShowPanel("UILose");
}

}  // namespace slidegate
