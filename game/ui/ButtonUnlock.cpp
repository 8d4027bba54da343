// ButtonUnlock.cpp
#include "game/ui/ButtonUnlock.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/frame/Game.h"

namespace slidegate {

void ButtonUnlock::Start() {
    started_ = true;
    Init();
    SetUp();
}

void ButtonUnlock::OnEnable() {
    // The first switch-on is Start's: Init has to run before the first SetUp.
    if (started_) SetUp();
}

void ButtonUnlock::Init() {
    if (txtLevel && Unlock && Unlock->activeSelf()) {
        try {
            txtLevel->text = std::to_string(UserData::GetLevelUnlock(eUnlock));
        } catch (const std::out_of_range&) {
            sg::Log::Error("A lockable control names an item without an unlock level");
        }
    }
    if (Nomal) Nomal->SetActive(false);
    if (Unlock) Unlock->SetActive(true);
}

void ButtonUnlock::SetUp() {
    int unlockLevel = 0;
    try {
        unlockLevel = UserData::GetLevelUnlock(eUnlock);
    } catch (const std::out_of_range&) {
        return;  // reported by Init; the control stays locked
    }
    if (Game::Data->Load<UserData>().mapLevel + 1 < unlockLevel) return;
    if (Nomal) Nomal->SetActive(true);
    if (Unlock) Unlock->SetActive(false);
}

}  // namespace slidegate
