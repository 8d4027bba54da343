// Devices.cpp: springs, spikes, doors, lock doors and buttons, sand, crates and highlights.
#include "game/board/Devices.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"
#include "game/board/Piece.h"

namespace slidegate {

// Runs the board's devices, which mostly react to calls from a moving piece or to trigger
// contacts. Springs, spikes and doors restart a skeleton animation and report its end through a
// callback. Lock doors tween their label and then swap two colliders, while a crate moves itself
// in a routine guarded by two flags. Directions are compared with a small tolerance, so a vector
// with slight rounding still matches one of the four unit steps.
bool SameDirection(sg::Vec2 a, sg::Vec2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

void OrientedDevice::UpdateDirection() {
    // A value outside the enum leaves both the vector and the art as they were.
    if (currentDirection < Direction::Up || currentDirection > Direction::Right) return;
    direction = DirectionVector(currentDirection);
    if (PrefabRotation)
        PrefabRotation->SetLocalEulerAngles({0, 0, DirectionRotation(currentDirection)});
}

void Spring::StartAction(std::function<void()> onComplete) {
    if (!skeletonAnimation) return;
    // Clearing the tracks and the pose first lets a second hit replay the animation from its
    // start, with nothing left over from the last one.
    skeletonAnimation->ClearTracks();
    skeletonAnimation->SetToSetupPose();
    if (auto* entry = skeletonAnimation->SetAnimation(0, "active", false); entry && onComplete)
        entry->Complete = [onComplete](sg::TrackEntry&) { onComplete(); };
}

void PieceSwallower::SetSkin(const std::string& name) {
    if (!skeleAnim) return;
    skeleAnim->SetSkin(name);  // a skin the skeleton lacks is logged as a content error
    skeleAnim->SetSlotsToSetupPose();
}

void PieceSwallower::StartAnim(sg::Vec2 entering, std::function<void()> onComplete) {
    const char* name = SameDirection(entering, {-1, 0})   ? "dead_L"
                       : SameDirection(entering, {1, 0})  ? "dead_R"
                       : SameDirection(entering, {0, 1})  ? "dead_T"
                       : SameDirection(entering, {0, -1}) ? "dead_B"
                                                          : nullptr;
    // Leaving before the reset keeps the current pose when there is nothing to play. For example,
    // {1, 0}, a piece moving right, selects "dead_R".
    if (!name || !skeleAnim) return;
    skeleAnim->ClearTracks();
    skeleAnim->SetToSetupPose();
    if (auto* entry = skeleAnim->SetAnimation(0, name, false); entry && onComplete)
        entry->Complete = [onComplete](sg::TrackEntry&) { onComplete(); };
}

void Spike::Start() {
    if (!skeleAnim) skeleAnim = node()->GetComponentInChildren<sg::SkeletonAnimation>(true);
}

void LockDoor::PlayOpen() {
    if (!Label) return;
    // The colliders change over when the label's tween ends, so the door still blocks during the
    // 0.2 seconds of opening.
    sg::Tweens::Scale(Label.get(), {1, 1, 1}, 0.2).OnComplete([this] {
        if (BoxLockDoor) BoxLockDoor->SetEnabled(false);
        if (BoxDoor) BoxDoor->SetEnabled(true);
    });
}

void LockDoor::PlayClose() {
    if (!Label) return;
    sg::Tweens::Scale(Label.get(), {1, kClosedLabelHeight, 1}, 0.2).OnComplete([this] {
        if (BoxLockDoor) BoxLockDoor->SetEnabled(true);
        if (BoxDoor) BoxDoor->SetEnabled(false);
    });
}

namespace {
bool HoldsButton(const sg::Collider* other) {
    const std::string& tag = other->node()->tag;
    return tag == "WoodBlock" || tag == "Player" || tag == "Block";
}
}  // namespace

void ButtonLockDoor::OnTriggerStay(sg::Collider* other) {
    if (lockDoor && HoldsButton(other)) lockDoor->PlayOpen();
}

// Closes on any matching piece's exit, without counting pieces; one still inside reopens the door
// through its next OnTriggerStay.
void ButtonLockDoor::OnTriggerExit(sg::Collider* other) {
    if (lockDoor && HoldsButton(other)) lockDoor->PlayClose();
}

void WoodBlock::Start() {
    // The cell size is the x scale of the node two levels up; with no such node gridSize stays 0
    // and MoveRoutine moves nothing.
    if (node()->parent() && node()->parent()->parent())
        gridSize = node()->parent()->parent()->localScale().x;
}

void WoodBlock::StartMoving(sg::Vec2 direction) {
    if (!IsPushable()) return;
    // Set before the routine starts, so IsPushable already refuses a second push during the frame
    // the routine waits.
    pushPending_ = true;
    StartRoutine(MoveRoutine(direction));
}

sg::Routine WoodBlock::MoveRoutine(sg::Vec2 direction) {
    co_await sg::NextFrame{};
    pushPending_ = false;
    isMoving = true;
    auto* own = node()->GetComponent<sg::BoxCollider>();
    // The ray starts inside the crate's own box, which would otherwise count as the obstacle.
    if (own) own->SetEnabled(false);
    const sg::Vec2 from = node()->position().xy();
    const bool blocked =
        static_cast<bool>(sg::Physics::Raycast(from, direction, gridSize, obstacleLayer));
    if (own) own->SetEnabled(true);
    if (!blocked && gridSize > 0) {
        const sg::Vec3 start{from.x, from.y, 0};
        const sg::Vec3 target{from.x + direction.x * gridSize, from.y + direction.y * gridSize, 0};
        Piece::TraceMove(node(), start, target, "crate");
        constexpr double kDuration = 0.1;
        double elapsed = 0;
        // The small tolerance stops rounding in the summed frame times from adding an extra step.
        // With frames of 0.02 seconds the crate is drawn at 0, 20, 40, 60 and 80 percent, then
        // placed on the target.
        while (elapsed + 1e-9 < kDuration) {
            const float t = static_cast<float>(std::min(1.0, elapsed / kDuration));
            node()->SetPosition(sg::Vec3::Lerp(start, target, t));
            elapsed += sg::Time::deltaTime();
            co_await sg::NextFrame{};
        }
        // Lands exactly on the cell whatever the frame times were, so errors don't build up over
        // several pushes.
        node()->SetPosition(target);
    }
    isMoving = false;
}

void WoodBlock::OnTriggerEnter(sg::Collider* other) {
    // A crate pushed into a door drops out of the board, counting for nothing.
    // It is gone, so it no longer moves.
    if (other->node()->tag != "Door") return;
    // A routine left running would keep setting the position of the hidden crate. Stopping it also
    // skips its last line, so the flags are cleared by hand.
    StopAllRoutines();
    isMoving = pushPending_ = false;
    Piece::Hide(node());
}

void SpineEventLogger::Start() {
    if (!skeletonAnimation) skeletonAnimation = node()->GetComponent<sg::SkeletonAnimation>();
    if (!skeletonAnimation) {
        sg::Log::Error("SpineEventLogger: no skeleton is assigned");
        return;
    }
    skeletonAnimation->AddEventListener([](sg::TrackEntry&, const sg::SkeletonEvent& e) {
        sg::Log::Info("Event xảy ra: " + e.name + " - Giá trị: " + e.stringValue + " | " +
                      std::to_string(e.intValue) + " | " + std::to_string(e.floatValue));
    });
}

}  // namespace slidegate
