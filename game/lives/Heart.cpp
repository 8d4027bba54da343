// Heart.cpp: one heart icon's looks: full, empty, locked, healing or breaking.
#include "game/lives/Heart.h"

#include "game/board/LevelMananger.h"
#include "game/ui/GameUI.h"

namespace slidegate {

void Heart::SetState(HeartState state) {
    if (state == currentState) return;
    currentState = state;
    switch (state) {
        case HeartState::Full:
            Play(0, "idle1", std::nullopt);
            break;
        case HeartState::Empty:
            Play(0, "idle2", std::nullopt);
            break;
        case HeartState::Locked:
            Play(0, "idle3", std::nullopt);
            break;
        case HeartState::Heal:
            Play(1, "heal", HeartState::Full);
            break;
        case HeartState::Break:
            Play(1, "break", HeartState::Empty);
            break;
    }
}

void Heart::Play(int track, std::string_view name, std::optional<HeartState> then) {
    if (!anim) return;
    anim->ClearTracks();
    anim->SetToSetupPose();
    sg::TrackEntry* entry = anim->SetAnimation(track, name, !then);
    if (entry && then) entry->Complete = [this, next = *then](sg::TrackEntry&) { SetState(next); };
}

void Heart::ShowOnUnlock() {
    UIElement* panel = GameUI::Instance()->Get("UIUnlockHeart");
    if (!panel) return;
    LevelMananger::Instance()->ChangeStatePauseGame();
    panel->Show();
}

}  // namespace slidegate
