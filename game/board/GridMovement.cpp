// GridMovement.cpp: the swiped block: swipes read, the cell ahead probed, the slide cell by cell.
#include "game/board/GridMovement.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Layers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEvents.h"
#include "game/ads/SDKBridge.h"
#include "game/board/Block.h"
#include "game/board/BoardLayers.h"
#include "game/board/Devices.h"
#include "game/board/GameManager.h"
#include "game/board/Level.h"
#include "game/board/LevelMananger.h"
#include "game/board/Piece.h"
#include "game/board/Probing.h"
#include "game/frame/UserData.h"
#include "game/lives/HeartManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIInGame.h"

namespace slidegate {
// Turns a swipe into a slide across the board. HandleSwipeInput chooses a direction and sets
// isAutoMoving; FixedUpdate then probes before each step and either tweens one cell or ends the
// slide. Probing is not a plain question: it also pushes blocks and crates, triggers springs and
// starts deaths. isMoving covers one step, isAutoMoving the whole slide and snapping_ the snap of
// a pushed block, and a new swipe is read when all three are clear. Handlers clear dontMove to let
// a blocked swipe count as used.
void GridMovement::Start() {
    if (node()->parent() && node()->parent()->parent())
        gridSize = node()->parent()->parent()->localScale().x;
}

sg::SkeletonAnimation* GridMovement::Body() const {
    return effect ? effect->skeletonAnimation.get() : nullptr;
}

bool GridMovement::AtRest() const {
    if (isMoving || isAutoMoving || snapping_) return false;
    auto* level = node()->GetComponentInParent<Level>();
    // The flags alone are not enough: Move adds a whole cell to the current position, so a slide
    // begun off centre would stay off centre.
    return !level || level->OffCentre(node()->position()) <= kOnCentre;
}

void GridMovement::HandleSwipeInput() {
    // No finger down: nothing to read, asked first as it is the case on nearly every frame and
    // the cheapest to ask.
    if (sg::Input::touchCount() == 0) return;
    // Until its push's snap has ended it counts as moving: a swipe then would start a move
    // that the snap's end cuts short, off its cell.
    if (!GameManager::Instance()->isTouch || !AtRest()) return;
    const sg::Touch touch = sg::Input::GetTouch(0);
    switch (touch.phase) {
        case sg::TouchPhase::Began:
            // A press on a panel or button is the interface's, not a swipe of the board.
            if (sg::PointerEvents::IsOverInterface(touch.position)) break;
            startTouchPosition = lastTouchPosition = touch.position;
            isHoldingTouch = true;
            hasSwiped = false;
            // Armed for each new touch, so a blocked swipe stays open for another try until a
            // handler clears it.
            dontMove = true;
            break;
        case sg::TouchPhase::Moved: {
            if (!isHoldingTouch || hasSwiped) break;
            // Measured from where the touch began, so a slow drag also becomes a swipe once its
            // total passes 10.
            if (sg::Vec2::Distance(startTouchPosition, touch.position) <= 10) break;
            if (auto* audio = Audio()) audio->Moving();
            const sg::Vec2 direction = GetSwipeDirection(touch.position - startTouchPosition);
            // The probe must come first in this test, because its handlers may clear dontMove.
            // Pushing a crate, for instance, reports blocked but clears the flag, so the swipe is
            // spent and the same touch does not push again.
            if (IsBlocked(direction) && dontMove) break;  // a later Moved of this touch tries again
            currentDirection = direction;
            isAutoMoving = true;
            PlayMoveAnimation(direction);
            hasSwiped = true;
            break;
        }
        case sg::TouchPhase::Ended:
            lastSand = nullptr;
            isHoldingTouch = false;
            hasSwiped = false;
            dontMove = false;
            break;
        default:
            break;
    }
}

// The longer axis wins and a tie goes to the vertical: (-30, 12) gives left, (12, 12) gives up.
sg::Vec2 GridMovement::GetSwipeDirection(sg::Vec2 swipe) {
    if (std::abs(swipe.x) > std::abs(swipe.y))
        return swipe.x > 0 ? sg::Vec2{1, 0} : sg::Vec2{-1, 0};
    return swipe.y > 0 ? sg::Vec2{0, 1} : sg::Vec2{0, -1};
}

void GridMovement::FixedUpdate() {
    // Waits for the current step's tween to end, so probes made here start from the cell just
    // reached.
    if (!isAutoMoving || isMoving) return;
    if (!IsBlocked(currentDirection))
        Move(currentDirection);  // read again: a spring may have turned it
    else
        isAutoMoving = false;
}

void GridMovement::Move(sg::Vec2 direction) {
    isMoving = true;
    const sg::Vec3 from = node()->position();
    const sg::Vec3 target{from.x + direction.x * gridSize, from.y + direction.y * gridSize, 0};
    Piece::TraceMove(node(), from, target, "step");
    // Holds the destination cell for the length of the step, while the node's own position is
    // still between two cells.
    arriving_ = target.xy();
    sg::Tweens::Move(node(), target, moveDuration).OnComplete([this] {
        isMoving = false;
        arriving_.reset();
    });
}

// The entry point for a fresh probe, which restarts the count of spring turns.
// HandleSpringCollision must call Probe instead: coming back through here would reset the count,
// and springs that turn the piece toward each other could recurse without end.
bool GridMovement::IsBlocked(sg::Vec2 direction) {
    springTurns_ = 0;
    return Probe(direction);
}

// Returns true when the piece may not take the next step. The first hit that is neither its own
// box nor the recorded sand decides, and its node's tag selects the handler. A free ray is not yet
// a free cell, so arrivals are checked as well.
bool GridMovement::Probe(sg::Vec2 direction) {
    const sg::Vec2 own = node()->position().xy();
    // The sand this piece stands on and has recorded does not hide what lies beyond it.
    sg::RaycastHit hit;
    // Half a cell runs from the piece's centre to the edge shared with the next cell: with a
    // gridSize of 2 the ray is 1 long.
    for (const auto& h : sg::Physics::RaycastAll(own, direction, 0.5f * gridSize, obstacleLayer)) {
        if (h.collider->node() == node()) continue;  // its own box; other swiped blocks count
        if (IsRecordedSandUnderfoot(h, lastSand.get(), own)) continue;
        hit = h;
        break;
    }
    if (!hit) {
        // A block, or another swiped block, about to enter the cell ahead takes it.
        auto* level = node()->GetComponentInParent<Level>();
        if (!level) return false;
        const sg::Vec2 ahead = own + direction * gridSize;
        if (level->BlockArriving(ahead)) {
            sg::Log::Info("Block đang di chuyển tới đây");
            return true;
        }
        return level->PlayerArriving(ahead, this);
    }
    // Must come before the impact: PlayAnimation clears all the body's tracks, including track 1,
    // where the impact expression is about to play.
    PlayAnimation(Body(), 0, "emoji_laugh", true, nullptr);
    PlayImpactAnimation(direction);
    const std::string& tag = hit.collider->node()->tag;
    if (tag == "Block") return HandleBlockCollision(hit, direction);
    if (tag == "WoodBlock") return HandleWoodBlockCollision(hit, direction);
    if (tag == "Spring") return HandleSpringCollision(hit);
    if (tag == "Spike") return HandleSpikeCollision(hit, direction);
    if (tag == "Door") return HandleDoorCollision(hit, direction);
    if (tag == "Sand") return HandleSandCollision(hit, direction);
    if (tag == "Wall") return HandleWallCollision(direction);
    // An obstacle with any other tag stops the piece and uses up the swipe.
    dontMove = false;
    return true;
}

// Snaps the block to the cell ahead, then sets it sliding in the push direction. The result is
// true on every path, so the pusher itself stays put during this probe.
bool GridMovement::HandleBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction) {
    auto* block = hit.collider->node()->GetComponent<Block>();
    if (!block) return true;
    // A block already on the move is not pushed again: it is in the way, like a block about
    // to arrive, and the swipe fails.
    if (!block->IsPushable()) return true;
    const sg::Vec2 own = node()->position().xy();
    // Set before SnapTo, so that the callback clears it even if it runs at once. Until then AtRest
    // refuses new swipes.
    snapping_ = true;
    block->SnapTo(own + direction * gridSize, moveDuration, [this] {
        isMoving = false;
        snapping_ = false;
    });
    if (auto* audio = Audio()) audio->PushEntity();

    LevelMananger* manager = LevelMananger::Instance();
    // The block being pushed is still in the list, so a size of 1 means it is the last one.
    if (manager->lsBlock->size() <= 1) {
        // The last block: with a door anywhere ahead in line, input stops while it slides out.
        const sg::RaycastHit door =
            sg::Physics::Raycast(block->node()->position().xy(), direction,
                                 kFinalPushReach * gridSize, BoardLayers::Bit(BoardLayers::Door));
        if (door && door.collider->node()->GetComponent<Door>()) {
            // Pausing first shuts out further play while the last block slides, and clearing
            // isAutoMoving ends this piece's own slide. The block is then launched just as
            // MoveBlock would do it.
            manager->ChangeStatePauseGame();
            dontMove = false;
            isAutoMoving = false;
            PlayImpactAnimation(direction);
            if (!block->isMoving) {
                block->currentDirection = direction;
                block->isAutoMoving = true;
            }
            return true;
        }
    }
    MoveBlock(direction, block);
    return true;
}

// Starts no tween itself: it leaves a direction and a flag on the block. A block already in a step
// keeps its heading.
void GridMovement::MoveBlock(sg::Vec2 direction, Block* block) {
    dontMove = false;
    PlayImpactAnimation(direction);
    if (!block->isMoving) {
        block->currentDirection = direction;
        block->isAutoMoving = true;
    }
}

// Reports blocked whether or not the crate can move, since the crate needs at least a frame to
// leave. If the swipe's own slide probes again during that time, IsPushable is false and the slide
// ends without a second push.
bool GridMovement::HandleWoodBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction) {
    if (auto* crate = hit.collider->node()->GetComponent<WoodBlock>()) {
        if (!crate->IsPushable()) return true;  // its push is still to come: in the way
        dontMove = false;
        if (auto* audio = Audio()) audio->PushEntity();
        PlayImpactAnimation(direction);
        crate->StartMoving(direction);
    }
    return true;
}

// Turns the piece in the cell before the spring, not on it. Sliding right into a spring that faces
// up sets currentDirection to (0, 1) and probes the cell above; if that is free, FixedUpdate makes
// its next step upwards.
bool GridMovement::HandleSpringCollision(const sg::RaycastHit& hit) {
    auto* spring = hit.collider->node()->GetComponent<Spring>();
    if (!spring) return true;
    if (auto* audio = Audio()) audio->PushSpring();
    // The first thing in the spring's direction other than this piece's own box.
    bool crateAhead = false;
    for (const auto& h : sg::Physics::RaycastAll(node()->position().xy(), spring->direction,
                                                 gridSize, obstacleLayer)) {
        if (h.collider->node() == node()) continue;
        crateAhead = h.collider->node()->tag == "WoodBlock";
        break;
    }
    spring->StartAction([] {});
    // With a crate on the spring's side the piece is stopped without being turned, and the crate
    // is not pushed.
    if (crateAhead) {
        PlayImpactAnimation(spring->direction);
        dontMove = false;
        return true;
    }
    // Changed here because FixedUpdate passes currentDirection to Move after the probe returns.
    currentDirection = spring->direction;
    // The turn is probed like any move, so it never runs into an occupied cell.
    if (++springTurns_ >= kMaxSpringTurns) return true;
    return Probe(spring->direction);
}

bool GridMovement::HandleSpikeCollision(const sg::RaycastHit& hit, sg::Vec2 direction) {
    return EnterSpike(hit, node(), Body(), direction, [this] {
        // mapLevel is one below the number of the level being played: a record of 4 reports level
        // 5.
        SDKBridge::TrackEventDeathLevel(GameManager::Instance()->userData->mapLevel + 1, "spike");
        DecreaseHeart();
    });
}

bool GridMovement::HandleDoorCollision(const sg::RaycastHit& hit, sg::Vec2 direction) {
    auto* door = hit.collider->node()->GetComponent<Door>();
    if (!door || !Body()) return true;
    if (auto* audio = Audio()) audio->Faild();
    const std::string skin = Body()->skinName();
    // Both checks come before Hide, so a piece without a body or skin stays visible and is merely
    // blocked instead of vanishing with no animation.
    if (skin.empty()) return true;
    door->SetSkin(skin);
    Piece::Hide(node());
    // The heart is taken when the animation ends. StartAnim reports an end for the four unit
    // directions, which is what swipes produce.
    door->StartAnim(direction, [this] {
        SDKBridge::TrackEventDeathLevel(GameManager::Instance()->userData->mapLevel + 1, "door");
        DecreaseHeart();
    });
    return true;
}

// Lets the piece enter sand but stops it there. From the cell before, the sand's centre is a whole
// cell away and the result is false, so the piece steps in. The next probe finds the distance
// within 0.01, records the sand and returns true, which ends the slide. Once recorded, Probe skips
// that sand and the piece can leave.
bool GridMovement::HandleSandCollision(const sg::RaycastHit& hit, sg::Vec2 direction) {
    if (auto* audio = Audio()) audio->PushEntity();
    PlayImpactAnimation(direction);
    auto* sand = hit.collider->node()->GetComponent<Sand>();
    if (!sand && lastSand) {
        lastSand = nullptr;
        return false;
    }
    // A sand already recorded does not stop the piece again; a different one does when the piece
    // is centred on it.
    if (sand && lastSand.get() != sand &&
        sg::Vec2::Distance(node()->position().xy(), sand->node()->position().xy()) <= 0.01f) {
        lastSand = sand;
        return true;
    }
    return false;
}

bool GridMovement::HandleWallCollision(sg::Vec2 direction) {
    dontMove = false;
    // The wall impact plays when the heading differs from that of the last one shown. On a repeat,
    // the ordinary impact started by Probe stands.
    if (SameDirection(currentDirection, oldDirection)) return true;
    oldDirection = currentDirection;
    PlayImpactAnimationWall(direction);
    return true;
}

// Takes a heart after a death and chooses between restarting and stopping. The count is tested
// before the loss: with 2 hearts one remains and the level reloads, while with 1 the board pauses
// and the out-of-hearts notice appears without a reload.
void GridMovement::DecreaseHeart() {
    UserData& user = *GameManager::Instance()->userData;
    if (user.currentHearts < 2) {
        LevelMananger::Instance()->ChangeStatePauseGame();
        if (auto* hud = GameUI::Instance()->Get<UIInGame>(); hud && hud->NotiOutOfHeart())
            hud->NotiOutOfHeart()->SetActive(true);
        if (HeartManager::Instance) HeartManager::Instance->DecreaseHeart();
        return;
    }
    if (HeartManager::Instance) HeartManager::Instance->DecreaseHeart();
    if (auto* audio = Audio()) audio->ClickButton();
    GameManager::Instance()->Reset();
    // Still runs, because Reset puts the reload off until after the frame. The flag sits in the
    // user data, not in the scene being replaced.
    user.isActiveNotiDerHeart = true;
}

void GridMovement::PlayAnimation(sg::SkeletonAnimation* skeleton, int track,
                                 const std::string& name, bool loop,
                                 std::function<void()> onComplete) {
    if (!skeleton) return;
    skeleton->ClearTracks();
    skeleton->SetToSetupPose();
    auto* entry = skeleton->SetAnimation(track, name, loop);
    // A looping call drops onComplete; the callback is attached to one-shot animations.
    if (entry && !loop && onComplete)
        entry->Complete = [onComplete](sg::TrackEntry&) { onComplete(); };
}

// Plays the movement on track 0 and the face on track 1, both looping. An unknown direction leaves
// the body in its setup pose.
void GridMovement::PlayMoveAnimation(sg::Vec2 direction) {
    sg::SkeletonAnimation* body = Body();
    if (!body) return;
    const std::string* name = SameDirection(direction, {-1, 0})   ? &moveLeft
                              : SameDirection(direction, {1, 0})  ? &moveRight
                              : SameDirection(direction, {0, 1})  ? &moveUp
                              : SameDirection(direction, {0, -1}) ? &moveDown
                                                                  : nullptr;
    body->ClearTracks();
    body->SetToSetupPose();
    if (!name) return;
    body->SetAnimation(0, *name, true);
    body->SetAnimation(1, "emoji_angry", true);
}

// Prepares the impact skeleton for either kind of impact. A null result tells the caller to play
// nothing, but when the skeleton exists it has already been reset.
const char* GridMovement::ResetImpact(sg::Vec2 direction) {
    if (!skeletonImpact) return nullptr;
    skeletonImpact->ClearTracks();
    skeletonImpact->SetToSetupPose();
    skeletonImpact->node()->SetLocalEulerAngles({0, 0, 0});
    return ImpactName(direction);
}

void GridMovement::PlayImpactAnimation(sg::Vec2 direction) {
    const char* name = ResetImpact(direction);
    if (!name) return;
    // Down is the unrotated case, and the other directions turn the art about the view axis.
    const float rotation = SameDirection(direction, {-1, 0})  ? -90.f
                           : SameDirection(direction, {1, 0}) ? 90.f
                           : SameDirection(direction, {0, 1}) ? 180.f
                                                              : 0.f;
    skeletonImpact->SetAnimation(0, "impact", false);
    // Track 1 leaves the loop on track 0 running underneath.
    if (auto* body = Body()) body->SetAnimation(1, name, false);
    skeletonImpact->node()->SetLocalEulerAngles({0, 0, rotation});
}

void GridMovement::PlayImpactAnimationWall(sg::Vec2 direction) {
    const char* name = ResetImpact(direction);
    if (!name) return;
    // Right is the unrotated case here. Left turns 180 degrees about y, which mirrors the art and
    // keeps its top side up; 180 about z would turn it upside down.
    const sg::Vec3 euler = SameDirection(direction, {-1, 0})   ? sg::Vec3{0, 180, 0}
                           : SameDirection(direction, {0, 1})  ? sg::Vec3{0, 0, 90}
                           : SameDirection(direction, {0, -1}) ? sg::Vec3{0, 0, -90}
                                                               : sg::Vec3{0, 0, 0};
    skeletonImpact->SetAnimation(0, "impact_wall", false);
    if (auto* body = Body()) body->SetAnimation(1, name, false);
    skeletonImpact->node()->SetLocalEulerAngles(euler);
}

}  // namespace slidegate
