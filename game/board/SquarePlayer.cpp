// SquarePlayer.cpp: a highlight hidden at the pointer's first press.
#include "game/board/SquarePlayer.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace slidegate {

void SquarePlayer::Update() {
    if (sg::Input::GetMouseButtonDown(0)) node()->SetActive(false);
}

}  // namespace slidegate
