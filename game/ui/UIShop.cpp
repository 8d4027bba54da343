// UIShop.cpp: the shop's balance and its close button.
#include "game/ui/UIShop.h"

#include "game/frame/UserData.h"
#include "game/lives/EnergyManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

// Wires the close button and draws the balance once as the panel is made, then rereads it from the
// record on each update, so coins gained while the shop is open show up.
void UIShop::Awake() {
    UIElement::Awake();
    Wire(btn_close, [this] { ClosePopUp(); });
    Update();
}

void UIShop::Update() {
    EnergyManager::Instance()->ResumeTimerIfNeeded();
    if (txtCoin) txtCoin->text = std::to_string(Record().coin);
}

void UIShop::ClosePopUp() {
    if (UIElement* shop = GameUI::Instance()->Get("UIShop")) shop->Hide();
}

}  // namespace slidegate
