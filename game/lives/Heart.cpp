// Heart.cpp: one heart icon's looks: full, empty, locked, healing or breaking.
#include "game/lives/Heart.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/board/LevelMananger.h"
#include "game/ui/GameUI.h"

namespace slidegate {

// A slot without btnBuy, or whose btnBuy has no Button, gets no handler and ignores taps.
void Heart::Start() {
    if (!btnBuy) return;
    if (auto* buy = btnBuy->GetComponent<sg::Button>())
        buy->onClick.Add([this] { ShowOnUnlock(); });
}

void Heart::SetState(HeartState state) {
    if (state == currentState) return;
    // Stored before Play, so that when a heal ends, its SetState(Full) differs from Heal and gets
    // past the check above.
    currentState = state;
    ShowPicture(state);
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

// Heal already uses the full picture, so the later switch to Full leaves the icon as it is, while
// Break keeps its own picture until Empty follows.
void Heart::ShowPicture(HeartState state) {
    if (!icon) return;
    switch (state) {
        case HeartState::Full:
        case HeartState::Heal:
            icon->sprite = spFull;
            break;
        case HeartState::Empty:
            icon->sprite = spEmpty;
            break;
        case HeartState::Locked:
            icon->sprite = spLocked;
            break;
        case HeartState::Break:
            icon->sprite = spBreak;
            break;
    }
}

void Heart::Play(int track, std::string_view name, std::optional<HeartState> then) {
    // Stops a pulse still under way; left running, a heal cut short by a break would end by
    // setting Full over it.
    oneShot_.Kill();
    if (!anim) {
        // An interface slot has no skeleton: the heal or break shows for a moment, pulsing.
        if (then)
            oneShot_ = sg::Tweens::Value(
                           0, 1, oneShotSeconds,
                           [this](float t) {
                               // Half a sine wave: scale 1 at t = 0, 1.25 at t = 0.5 and back to
                               // about 1 at t = 1.
                               const float s = 1 + 0.25f * std::sin(t * 3.14159265f);
                               node()->SetLocalScale({s, s, 1});
                           },
                           this)
                           .OnComplete([this, next = *then] { SetState(next); });
        else
            node()->SetLocalScale({1, 1, 1});
        return;
    }
    // Idles run on track 0 and one-shots on track 1, so both are cleared; otherwise a finished
    // heal could stay on top of the idle that follows it.
    anim->ClearTracks();
    anim->SetToSetupPose();
    sg::TrackEntry* entry = anim->SetAnimation(track, name, !then);
    // The handler copies the state because `then` is gone by the time the animation ends.
    if (entry && then) entry->Complete = [this, next = *then](sg::TrackEntry&) { SetState(next); };
}

void Heart::ShowOnUnlock() {
    UIElement* panel = GameUI::Instance()->Get("UIUnlockHeart");
    if (!panel) return;
    LevelMananger::Instance()->ChangeStatePauseGame();
    panel->Show();
}

}  // namespace slidegate
