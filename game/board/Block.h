// Block.h: a coloured block the player pushes: it slides until stopped, hands its motion to
// the block it hits, leaves through a door and dies on a spike.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/EffectSpineAnimation.h"

namespace slidegate {

class Sand;

class Block final : public sg::Component {
  public:
    float moveDuration = 0.1f;
    float gridSize = 1;
    std::uint32_t obstacleLayer = 0;
    sg::Ref<EffectSpineAnimation> effect;
    sg::Ref<sg::SkeletonAnimation> impactAnim;
    sg::Ref<sg::SkeletonAnimation> animHammer;
    sg::Vec2 currentDirection{0, 0};
    sg::Ref<sg::Node> SquareHammer;
    bool isMoving = false;
    bool isAutoMoving = false;
    sg::Ref<Sand> lastSand;
    /// The cell the block is entering, while a move or a push runs; the swiped block's probe
    /// treats it as taken.
    std::optional<sg::Vec2> NextPosition;
    /// A pusher's snap is carrying the block into its cell.
    bool isBeingSnapped = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    /// Sets the block sliding, unless it is already moving.
    void StartMoving(sg::Vec2 direction);
    /// A push may act on the block: it is neither on a move, nor being snapped, nor passing a
    /// push on (its `NextPosition` set). A pusher that meets a busy block is simply stopped, so
    /// one push never acts twice and a moving piece is never dragged off its cell.
    bool IsPushable() const { return !isMoving && !isBeingSnapped && !NextPosition; }
    /// Snaps this block into `cell` for a pusher, over the pusher's move time; `onDone` runs
    /// when it is there.
    void SnapTo(sg::Vec2 cell, float duration, std::function<void()> onDone);
    bool IsBlocked(sg::Vec2 direction);
    void Move(sg::Vec2 direction);
    void PlayImpactAnimation(sg::Vec2 direction, std::function<void()> onComplete);
    /// Plays one animation on one cleared track; other tracks keep playing.
    static void PlayAnimation(sg::SkeletonAnimation* skeleton, int track, const std::string& name,
                              bool loop, std::function<void()> onComplete);
    void DecreaseHeart();
    sg::Routine DelayDisableBlock();

    void ActiveSquareHammer(bool status);
    /// The hammer strike: the block hides and the strike plays where it was.
    void ActiveStepHammer(std::function<void()> onComplete);
    void HandleAnimationEvent(sg::TrackEntry& entry, const sg::SkeletonEvent& event);

  private:
    bool Probe(sg::Vec2 direction);
    bool HandleBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction);
    bool HandleWoodBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction);
    bool HandleSpringCollision(const sg::RaycastHit& hit);
    bool HandleSpikeCollision(const sg::RaycastHit& hit);
    bool HandleDoorCollision(const sg::RaycastHit& hit);
    bool HandleSandCollision(const sg::RaycastHit& hit);
    /// Snaps a pushed piece into its cell over this block's move time.
    void Snap(sg::Node* pushed, sg::Vec2 direction);
    sg::SkeletonAnimation* Body() const;

    int springTurns_ = 0;
    int hammerEvents_ = 0;  // listener id on the hammer skeleton, 0 when none
};

}  // namespace slidegate
