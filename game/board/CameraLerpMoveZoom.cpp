// CameraLerpMoveZoom.cpp
#include "game/board/CameraLerpMoveZoom.h"

#include "engine//core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/frame/Game.h"

namespace slidegate {

// Runs a two-stage camera move: MoveAndZoom tweens the camera node to the target, and that tween's
// completion callback starts the size tween, so zooming begins after arrival. Start stores the
// size that ResetCamera later returns to, and looks the target up by name when none is assigned.
// ResetCamera restores the size but leaves the camera where the move put it.
void CameraLerpMoveZoom::Start() {
    if (!target) target = sg::Engine::Current().FindNode("Player(Clone)");
    if (cam) originalSize = cam->orthographicSize;
}

void CameraLerpMoveZoom::Update() {
    // A developer's shortcut only: players never move the camera.
    if (Game::DevShortcuts && sg::Input::GetKeyUp(sg::KeyCode::Space)) MoveAndZoom();
}

void CameraLerpMoveZoom::MoveAndZoom() {
    if (!cam || !target) return;
    sg::Tweens::Move(cam->node(), target->position(), moveDuration)
        .SetEase(sg::Ease::InOutQuad)
        .OnComplete([this] {
            sg::Tweens::OrthoSize(cam.get(), zoomSize, zoomDuration).SetEase(sg::Ease::InOutQuad);
        });
}

void CameraLerpMoveZoom::ResetCamera() {
    if (cam)
        sg::Tweens::OrthoSize(cam.get(), originalSize, zoomDuration).SetEase(sg::Ease::InOutQuad);
}

}  // namespace slidegate
