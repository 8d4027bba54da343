// UISure.cpp: giving the level up, or thinking better of it.
#include "game/ui/UISure.h"

#include "game/lives/EnergyManager.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

// Confirms leaving the level: with energy left, or infinite energy, the player goes to the home
// panel, otherwise to the energy offer.
void UISure::Awake() {
    UIElement::Awake();
    Wire(btnClose, [this] { CLoseUI(); });
    Wire(giveUpBtn, [this] { GiveUp(); });
}

void UISure::CLoseUI() {
    PlayClick();
    Hide();
}

void UISure::GiveUp() {
    PlayClick();
    EnergyManager* energy = EnergyManager::Instance();
    energy->ResumeTimerIfNeeded();
    if (energy->GetEnergy() > 0 || energy->IsInfiniteEnergy()) {
        Disable(giveUpBtn);
        ShowPanel("UIHome");
        Hide();
        return;
    }
    // This panel stays open beneath the offer with its button still enabled, so giving up can be
    // pressed again after a refill.
    ShowPanel("UIRefillEnergy");
}

}  // namespace slidegate
