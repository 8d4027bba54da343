// GridMovement.h: the swiped block: reads swipes, probes half a cell ahead, slides cell by
// cell, and meets what it runs into (pushes, turns, stops, dies).
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/EffectSpineAnimation.h"

namespace slidegate {

class Block;
class Sand;

class GridMovement final : public sg::Component {
  public:
    float moveDuration = 0.1f;
    float gridSize = 1;
    std::uint32_t obstacleLayer = 0;
    sg::Ref<EffectSpineAnimation> effect;
    std::string moveUp = "move_T", moveLeft = "move_L", moveRight = "move_R", moveDown = "move_B";
    sg::Ref<sg::SkeletonAnimation> skeletonImpact;
    sg::Vec2 currentDirection{0, 0};
    sg::Vec2 oldDirection{0, 0};
    bool isMoving = false;
    bool isAutoMoving = false;
    sg::Vec2 startTouchPosition, lastTouchPosition;
    bool isHoldingTouch = false;
    bool hasSwiped = false;
    bool dontMove = false;
    sg::Ref<Sand> lastSand;

    void Start() override;
    void Update() override { HandleSwipeInput(); }
    void FixedUpdate() override;

    void HandleSwipeInput();
    /// Right or left when |x| > |y|, otherwise up or down (a diagonal goes vertical).
    static sg::Vec2 GetSwipeDirection(sg::Vec2 swipe);
    /// The probe: true if the piece must not move this step. It has every side effect of
    /// meeting what is ahead (pushes, deaths, impact effects).
    bool IsBlocked(sg::Vec2 direction);
    void Move(sg::Vec2 direction);
    void PlayMoveAnimation(sg::Vec2 direction);
    static void PlayAnimation(sg::SkeletonAnimation* skeleton, int track, const std::string& name,
                              bool loop, std::function<void()> onComplete);
    void PlayImpactAnimation(sg::Vec2 direction);
    void PlayImpactAnimationWall(sg::Vec2 direction);
    void MoveBlock(sg::Vec2 direction, Block* block);
    void DecreaseHeart();
    /// Its running move enters `cell`.
    bool ArrivingAt(sg::Vec2 cell) const {
        return arriving_ && sg::Vec2::Distance(*arriving_, cell) <= 0.01f;
    }

  private:
    bool Probe(sg::Vec2 direction);
    bool HandleBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction);
    bool HandleWoodBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction);
    bool HandleSpringCollision(const sg::RaycastHit& hit);
    bool HandleSpikeCollision(const sg::RaycastHit& hit, sg::Vec2 direction);
    bool HandleDoorCollision(const sg::RaycastHit& hit, sg::Vec2 direction);
    bool HandleSandCollision(const sg::RaycastHit& hit, sg::Vec2 direction);
    bool HandleWallCollision(sg::Vec2 direction);
    /// Neither its own move nor its push's snap is running, and it stands on a cell centre.
    bool AtRest() const;
    sg::SkeletonAnimation* Body() const;
    /// Clears the impact skeleton and its turn; returns the body's impact animation, if any.
    const char* ResetImpact(sg::Vec2 direction);

    int springTurns_ = 0;    // turns taken in the current probe (two springs facing each other)
    bool snapping_ = false;  // the snap of a block it pushed is running
    std::optional<sg::Vec2> arriving_;  // the cell its running move enters
};

}  // namespace slidegate
