// HammerInputHandler.cpp: the hammer booster's tap: strikes the tapped block off the board.
#include "game/board/HammerInputHandler.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/board/Block.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"

namespace slidegate {

void HammerInputHandler::Start() {
    _mainCamera = sg::Camera::main();
}

void HammerInputHandler::Update() {
    LevelMananger* level = LevelMananger::Instance();
    if (level->_state != GameStates::Hammer || sg::Input::touchCount() == 0) return;
    const sg::Touch touch = sg::Input::GetTouch(0);
    if (touch.phase != sg::TouchPhase::Began || !_mainCamera) return;

    const sg::Vec2 point = _mainCamera->ScreenToWorldPoint(touch.position);
    sg::BoxCollider* hit = sg::Physics::OverlapPoint(point);
    if (!hit || hit->node()->tag != "Block") {
        sg::Log::Info("Hammer click miss");
        return;
    }
    auto* block = hit->node()->GetComponent<Block>();
    if (!block) return;  // a tagged node without its block: the tap does nothing

    GameManager::Instance()->BooterHammer(false);
    sg::Log::Info("Hammer hit block: " + hit->node()->name);
    auto& blocks = *level->lsBlock;
    blocks.erase(std::remove(blocks.begin(), blocks.end(), block), blocks.end());
    // The state stays Hammer until the strike ends, so another tap meanwhile strikes again.
    block->ActiveStepHammer([] {
        GameManager::Instance()->ActiveButton();
        LevelMananger* manager = LevelMananger::Instance();
        manager->ChangeState(GameStates::Run);
        if (manager->lsBlock->empty()) manager->EndGame();
    });
}

bool HammerInputHandler::ArmHammer() {
    GameManager* game = GameManager::Instance();
    if (game->userData->thunder <= 0) return false;
    game->BooterHammer(true);
    LevelMananger::Instance()->ChangeStateHammer();
    game->userData->thunder -= 1;
    return true;
}

}  // namespace slidegate
