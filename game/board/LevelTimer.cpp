// LevelTimer.cpp: finding the level's countdown by its node's name.
#include "game/board/LevelTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace slidegate {

LevelTimer* LevelTimer::Find() {
    sg::Node* node = sg::Engine::Current().FindNode("CountDownUI");
    return node ? node->GetComponent<LevelTimer>() : nullptr;
}

}  // namespace slidegate
