// UIElement.cpp: a panel shown and hidden through the panel registry.
#include "game/ui/UIElement.h"

#include "engine/core/Node.h"
#include "game/ui/GameUI.h"

namespace slidegate {

void UIElement::Awake() {
    GameUI::Instance()->Register(this);
}

void UIElement::OnDestroy() {
    // Never makes a registry: with none left there is nothing to leave.
    if (GameUI::HasInstance()) GameUI::Instance()->Forget(this);
    OnPanelDestroy();
}

void UIElement::Show(std::function<void()> hidden) {
    onHidden = std::move(hidden);
    Show();
}

void UIElement::Show() {
    GameUI::Instance()->Submit(this);
    if (holder) holder->SetActive(true);
}

void UIElement::Hide() {
    GameUI::Instance()->Unsubmit(this);
    if (onHidden) onHidden();
    if (DestroyOnHide()) {
        GameUI::Instance()->Unregister(this);
        sg::Destroy(node());
    } else if (holder) {
        holder->SetActive(false);
    }
}

}  // namespace slidegate
