// TouchNotiDerHeart.cpp: one short grow-and-back pulse per touch.
#include "game/ui/TouchNotiDerHeart.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"

namespace slidegate {

// Restarts a short scale pulse on the chosen node at each press.
void TouchNotiDerHeart::Update() {
    if (!sg::Input::GetMouseButtonDown(0)) return;
    sg::Node* pulsed = anim ? anim.get() : node();
    // Ends a pulse still running, so two tweens never write the same scale.
    pulse_.Kill();
    pulse_ = sg::Tweens::Value(
        0, 1, seconds,
        [pulsed](float t) {
            // Half a sine wave: scale 1 at t = 0, 1.15 at 0.5 and 1 again at 1.
            const float s = 1 + 0.15f * std::sin(t * 3.14159265f);
            pulsed->SetLocalScale({s, s, 1});
        },
        this);
}

}  // namespace slidegate
