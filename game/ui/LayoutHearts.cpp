// LayoutHearts.cpp: the heart row follows the hearts manager's changes slot by slot.
#include "game/ui/LayoutHearts.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/frame/Game.h"
#include "game/lives/HeartManager.h"

namespace slidegate {

// Turns a pair of heart numbers into the look of each slot. Start subscribes to the hearts manager
// and then initialises it; changes reach UpdateHeartsUI through that subscription, which OnDestroy
// drops again. Awake publishes the row through Instance.
void LayoutHearts::Awake() {
    Instance = this;
}

void LayoutHearts::Start() {
    if (Game::Data->Load<UserData>().GetIsRealdyUnlock(eUnlock) && LayOutUnlock)
        LayOutUnlock->SetActive(true);
    if (HeartManager::Instance) {
        subscription_ = HeartManager::Instance->OnHeartChanged.Add(
            [this](int current, int max) { UpdateHeartsUI(current, max); });
        // Comes after the subscription, so a change raised during Init already reaches this row.
        HeartManager::Instance->Init();
    }
}

void LayoutHearts::OnDestroy() {
    if (HeartManager::Instance && subscription_)
        HeartManager::Instance->OnHeartChanged.Remove(subscription_);
    // Another row may have taken Instance since; only this row's own entry is cleared.
    if (Instance.get() == this) Instance = nullptr;
}

void LayoutHearts::UpdateHeartsUI(int current, int max) {
    for (int i = 0; i < static_cast<int>(Heart.size()); ++i) {
        slidegate::Heart* slot = Heart[i].get();
        if (!slot) continue;
        // Tested before the other cases. With five slots, current 2 and max 4, slots 0 and 1 are
        // full, 2 breaks, 3 is empty and 4 is locked; when current equals max, no slot breaks.
        const bool locked = i >= max;
        if (locked)
            slot->SetState(HeartState::Locked);
        else if (i < current)
            slot->SetState(HeartState::Full);
        else if (i == current)
            slot->SetState(HeartState::Break);
        else
            slot->SetState(HeartState::Empty);
        if (slot->btnBuy)
            if (auto* buy = slot->btnBuy->GetComponent<sg::Button>()) buy->interactable = locked;
        if (slot->imgAdd) slot->imgAdd->SetActive(locked);
    }
}

}  // namespace slidegate
