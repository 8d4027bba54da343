// Devices.h: the fixed and movable obstacles of a board: spring, spike, door, lock door and
// its button, sand, wooden crate, the hammer highlight of a block, and an event logger.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/Direction.h"

namespace slidegate {

/// Orientation shared by springs, spikes and doors.
class OrientedDevice : public sg::Component {
  public:
    Direction currentDirection = Direction::Right;
    sg::Vec2 direction{1, 0};
    sg::Ref<sg::Node> PrefabRotation;

    /// Derives `direction` and the art's rotation from `currentDirection`. An authoring step:
    /// the level loader runs it, nothing runs it during play.
    void UpdateDirection();
};

class Spring : public OrientedDevice {
  public:
    sg::Ref<sg::SkeletonAnimation> skeletonAnimation;

    /// Plays "active" once; `onComplete` runs when it ends.
    void StartAction(std::function<void()> onComplete = {});
};

/// Spikes and doors play the death or exit animation of a piece that entered them, in its skin.
class PieceSwallower : public OrientedDevice {
  public:
    sg::Ref<sg::SkeletonAnimation> skeleAnim;

    void SetSkin(const std::string& name);
    /// "dead_L", "dead_R", "dead_T" or "dead_B" for the direction the piece came in; any
    /// other direction plays nothing and `onComplete` never runs.
    void StartAnim(sg::Vec2 entering, std::function<void()> onComplete);
};

class Spike : public PieceSwallower {
  public:
    void Start() override;
};

class Door : public PieceSwallower {};

class LockDoor : public sg::Component {
  public:
    /// The label's height while the door is closed; open, it is 1.
    static constexpr float kClosedLabelHeight = 1.6f;

    sg::Ref<sg::Node> Label;
    sg::Ref<sg::BoxCollider> BoxLockDoor;
    sg::Ref<sg::BoxCollider> BoxDoor;

    void Start() override { PlayClose(); }
    void PlayOpen();
    void PlayClose();
};

/// A trigger that holds its lock door open while a piece stands on (or slides across) it.
class ButtonLockDoor : public sg::Component {
  public:
    sg::Ref<LockDoor> lockDoor;

    void OnTriggerStay(sg::Collider* other) override;
    void OnTriggerExit(sg::Collider* other) override;
};

class Sand : public sg::Component {};

class WoodBlock : public sg::Component {
  public:
    std::uint32_t obstacleLayer = 0;
    bool isMoving = false;
    float gridSize = 0;
    float moveSpeed = 5;

    void Start() override;
    /// Pushes the crate one cell, one frame from now, unless something is in that cell. A push
    /// while one is waiting or running is ignored: one push, one cell.
    void StartMoving(sg::Vec2 direction);
    /// No push is waiting or running, so a pusher may act on the crate.
    bool IsPushable() const { return !isMoving && !pushPending_; }
    void OnTriggerEnter(sg::Collider* other) override;

  private:
    sg::Routine MoveRoutine(sg::Vec2 direction);

    bool pushPending_ = false;  // a push waits for its frame
};

/// Marks a block's hammer highlight.
class SquareBlock : public sg::Component {};

/// Logs every animation event of a skeleton (a diagnostic for artists).
class SpineEventLogger : public sg::Component {
  public:
    sg::Ref<sg::SkeletonAnimation> skeletonAnimation;
    void Start() override;
};

/// Equal when the squared distance is below 1e-10, as the board compares directions.
bool SameDirection(sg::Vec2 a, sg::Vec2 b);

}  // namespace slidegate
