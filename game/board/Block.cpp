// Block.cpp: a coloured block: slides, hands on its motion, leaves by a door, dies on a spike.
#include "game/board/Block.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "game/ads/SDKBridge.h"
#include "game/board/Devices.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/board/Piece.h"
#include "game/board/Probing.h"
#include "game/frame/UserData.h"
#include "game/lives/HeartManager.h"
#include "game/ui/GameUI.h"

namespace slidegate {
// Moves a block one grid cell at a time. StartMoving only stores a direction and raises
// isAutoMoving; each FixedUpdate that finds no step running then probes half a cell ahead and
// either starts the next tween or ends the slide. The probe is more than a question: the handler
// picked by the hit's tag also carries out the push, the turn, the death or the exit before it
// answers whether the block stops.
void Block::Awake() {
    if (sg::Node* child = node()->Find("SquareBlock"))
        if (auto* square = child->GetComponentInChildren<SquareBlock>(true))
            SquareHammer = square->node();
}

void Block::Start() {
    GameManager::Instance()->OnBooterHammer.Add(
        [this](bool status) { ActiveSquareHammer(status); });
    // Steps are in world units, so the cell size is the grandparent's x scale: at a scale of 0.8
    // each step covers 0.8. Without a grandparent the field keeps its value.
    if (node()->parent() && node()->parent()->parent())
        gridSize = node()->parent()->parent()->localScale().x;
}

// Null when no effect is set; PlayAnimation ignores a null skeleton and the door handler tests for
// it.
sg::SkeletonAnimation* Block::Body() const {
    return effect ? effect->skeletonAnimation.get() : nullptr;
}

void Block::StartMoving(sg::Vec2 direction) {
    // Only a running step refuses the call. Between two steps of a slide the new direction
    // replaces the old one.
    if (isMoving) return;
    currentDirection = direction;
    isAutoMoving = true;
}

void Block::FixedUpdate() {
    if (!isAutoMoving || isMoving) return;
    // IsBlocked may change currentDirection through a spring, so Move has to read the field again
    // afterwards. Sliding (1,0) into a spring that faces (0,1), the block probes (0,1) and, if
    // that is free, moves (0,1) from the cell before the spring.
    if (!IsBlocked(currentDirection))
        Move(currentDirection);
    else
        isAutoMoving = false;
}

void Block::Move(sg::Vec2 direction) {
    isMoving = true;
    const sg::Vec3 from = node()->position();
    const sg::Vec2 next = from.xy() + direction * gridSize;
    NextPosition = next;
    Piece::TraceMove(node(), from, {next.x, next.y, 0}, "step");
    sg::Tweens::Move(node(), {next.x, next.y, 0}, moveDuration).OnComplete([this] {
        isMoving = false;
        NextPosition.reset();
    });
}

bool Block::IsBlocked(sg::Vec2 direction) {
    // Reset here and not in Probe: a spring calls Probe again, and the count must add up over that
    // whole chain.
    springTurns_ = 0;
    return Probe(direction);
}

bool Block::Probe(sg::Vec2 direction) {
    const sg::Vec2 own = node()->position().xy();
    const sg::RaycastHit* first = nullptr;
    // The ray runs from the centre to the edge of the block's own cell: at x = 3 with gridSize 1
    // it ends at 3.5.
    const auto hits = sg::Physics::RaycastAll(own, direction, 0.5f * gridSize, obstacleLayer);
    for (const auto& h : hits) {
        if (h.collider->node() == node()) continue;
        // Sand already recorded must not become the first hit: HandleSandCollision would answer
        // "free" for it and hide an obstacle further along the ray.
        if (IsRecordedSandUnderfoot(h, lastSand.get(), own)) continue;
        first = &h;
        break;
    }
    if (!first) return false;
    // Runs for whatever was hit, before its handler, so it also plays when the handler then lets
    // the block go on.
    PlayImpactAnimation(direction, [] {});
    const std::string& tag = first->collider->node()->tag;
    if (tag == "Block") return HandleBlockCollision(*first, direction);
    if (tag == "WoodBlock") return HandleWoodBlockCollision(*first, direction);
    if (tag == "Spring") return HandleSpringCollision(*first);
    if (tag == "Spike") return HandleSpikeCollision(*first);
    if (tag == "Door") return HandleDoorCollision(*first);
    if (tag == "Sand") return HandleSandCollision(*first);
    return true;
}

void Block::SnapTo(sg::Vec2 cell, float duration, std::function<void()> onDone) {
    isBeingSnapped = true;
    Piece::TraceMove(node(), node()->position(), {cell.x, cell.y, 0}, "snap");
    // onDone runs even if this block is gone by then, because the pusher's NextPosition is cleared
    // in it.
    sg::Tweens::Move(node(), {cell.x, cell.y, 0}, duration)
        .OnComplete([self = sg::Ref<Block>(this), onDone = std::move(onDone)] {
            if (self) self->isBeingSnapped = false;
            onDone();
        });
}

// The target is the cell beside the pusher, not one beyond the pushed piece: a pusher at (2,0)
// going (1,0) with gridSize 1 centres the piece on (3,0). The piece's own slide takes it further.
void Block::Snap(sg::Node* pushed, sg::Vec2 direction) {
    const sg::Vec2 cell = node()->position().xy() + direction * gridSize;
    NextPosition = cell;
    auto done = [this] {
        isMoving = false;
        NextPosition.reset();
    };
    if (auto* other = pushed->GetComponent<Block>()) {
        other->SnapTo(cell, moveDuration, done);
        return;
    }
    // Pieces without a Block component, such as crates, are tweened directly and get no
    // isBeingSnapped flag.
    Piece::TraceMove(pushed, pushed->position(), {cell.x, cell.y, 0}, "snap");
    sg::Tweens::Move(pushed, {cell.x, cell.y, 0}, moveDuration).OnComplete(done);
}

bool Block::HandleBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction) {
    auto* other = hit.collider->node()->GetComponent<Block>();
    if (!other) {
        NextPosition = node()->position().xy() + direction * gridSize;
        return true;
    }
    if (!other->IsPushable()) return true;  // already on the move: this block just stops
    // IsPushable has to be asked before this call, which sets isBeingSnapped on the other block.
    // The pusher reports itself blocked in every case, so its own slide ends here.
    Snap(other->node(), direction);
    other->StartMoving(direction);
    return true;
}

bool Block::HandleWoodBlockCollision(const sg::RaycastHit& hit, sg::Vec2 direction) {
    auto* crate = hit.collider->node()->GetComponent<WoodBlock>();
    if (!crate) {
        NextPosition = node()->position().xy() + direction * gridSize;
        return true;
    }
    if (!crate->IsPushable()) return true;
    Snap(crate->node(), direction);
    crate->StartMoving(direction);
    return true;
}

bool Block::HandleSpringCollision(const sg::RaycastHit& hit) {
    auto* spring = hit.collider->node()->GetComponent<Spring>();
    if (!spring) return true;
    if (auto* audio = Audio()) audio->PushSpring();
    spring->StartAction([] {});
    // Stored before the turn limit is tested, so Move follows the turned direction. The limit ends
    // a ring of springs, which would otherwise probe each other without end, and counts as
    // blocked.
    currentDirection = spring->direction;
    // The turn is probed like any move, so it never runs into an occupied cell.
    if (++springTurns_ >= kMaxSpringTurns) return true;
    return Probe(spring->direction);
}

bool Block::HandleSpikeCollision(const sg::RaycastHit& hit) {
    return EnterSpike(hit, node(), Body(), currentDirection, [this] {
        // Sent before the heart is taken, since DecreaseHeart may reset the game. A mapLevel of 4
        // is reported as level 5.
        SDKBridge::TrackEventDeathLevel(GameManager::Instance()->userData->mapLevel + 1, "spike");
        DecreaseHeart();
    });
}

bool Block::HandleDoorCollision(const sg::RaycastHit& hit) {
    auto* door = hit.collider->node()->GetComponent<Door>();
    if (!door || !Body()) return true;
    const std::string skin = Body()->skinName();
    if (skin.empty()) return true;  // a block without a colour: the door is a wall to it
    door->SetSkin(skin);
    StartRoutine(DelayDisableBlock());
    door->StartAnim(currentDirection, [] {});
    LevelMananger* manager = LevelMananger::Instance();
    auto& blocks = *manager->lsBlock;
    // The block leaves the list at once, though it is hidden a frame later; the list running empty
    // is what ends the level.
    blocks.erase(std::remove(blocks.begin(), blocks.end(), this), blocks.end());
    if (blocks.empty()) manager->EndGame();
    return true;
}

bool Block::HandleSandCollision(const sg::RaycastHit& hit) {
    auto* sand = hit.collider->node()->GetComponent<Sand>();
    if (!sand) {
        lastSand = nullptr;
        return false;
    }
    // Sand stops the block only once it stands on it. With sand at (4,0), a block at (3,0) is 1
    // away and goes on; at (4,0) the distance is 0, so the sand is recorded and the slide ends.
    if (lastSand.get() != sand &&
        sg::Vec2::Distance(node()->position().xy(), sand->node()->position().xy()) <= 0.01f) {
        lastSand = sand;
        return true;
    }
    return false;
}

sg::Routine Block::DelayDisableBlock() {
    co_await sg::NextFrame{};
    Piece::Hide(node());
}

void Block::DecreaseHeart() {
    if (HeartManager::Instance) HeartManager::Instance->DecreaseHeart();
    // Read after the heart is taken: at 0 or below the game pauses and the panel shows, with no
    // reset; otherwise the level restarts.
    if (GameManager::Instance()->userData->currentHearts <= 0) {
        LevelMananger::Instance()->ChangeStatePauseGame();
        if (UIElement* panel = GameUI::Instance()->Get("UIEndHeart")) panel->Show();
        return;
    }
    if (auto* audio = Audio()) audio->ClickButton();
    GameManager::Instance()->Reset();
}

void Block::PlayAnimation(sg::SkeletonAnimation* skeleton, int track, const std::string& name,
                          bool loop, std::function<void()> onComplete) {
    if (!skeleton) return;
    skeleton->ClearTrack(track);
    skeleton->SetToSetupPose();
    auto* entry = skeleton->SetAnimation(track, name, loop);
    // A looping animation never calls onComplete, and neither does a missing skeleton.
    if (entry && !loop && onComplete)
        entry->Complete = [onComplete](sg::TrackEntry&) { onComplete(); };
}

void Block::PlayImpactAnimation(sg::Vec2 direction, std::function<void()> onComplete) {
    if (impactAnim) impactAnim->node()->SetPosition(node()->position());
    const char* name = ImpactName(direction);
    if (!name) return;
    // The body and the impact both get onComplete, so a caller with both skeletons can hear it
    // twice. A direction without a clip name has already returned without calling it.
    PlayAnimation(Body(), 0, name, false, onComplete);
    PlayAnimation(Body(), 1, "emoji_cry", true, nullptr);
    PlayAnimation(impactAnim.get(), 2, "impact2", false, onComplete);
}

void Block::ActiveSquareHammer(bool status) {
    if (SquareHammer) SquareHammer->SetActive(status);
    if (auto& shared = GameManager::Instance()->SquareHammer) shared->SetActive(status);
}

void Block::ActiveStepHammer(std::function<void()> onComplete) {
    if (!animHammer) return;
    animHammer->node()->SetPosition(node()->position());
    Piece::Hide(node());
    PlayAnimation(animHammer.get(), 0, "thunder", false, std::move(onComplete));
    // Drops the listener of an earlier strike whose event never came, so one event is not handled
    // twice.
    if (hammerEvents_) animHammer->RemoveEventListener(hammerEvents_);
    hammerEvents_ =
        animHammer->AddEventListener([this](sg::TrackEntry& entry, const sg::SkeletonEvent& event) {
            HandleAnimationEvent(entry, event);
        });
}

// Serves one event per strike: the first plays the impact and removes the listener, so later
// events of that strike do nothing.
void Block::HandleAnimationEvent(sg::TrackEntry&, const sg::SkeletonEvent&) {
    PlayAnimation(impactAnim.get(), 1, "thunder", false, nullptr);
    if (animHammer && hammerEvents_) animHammer->RemoveEventListener(hammerEvents_);
    hammerEvents_ = 0;
}

}  // namespace slidegate
