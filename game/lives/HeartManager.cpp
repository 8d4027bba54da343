// HeartManager.cpp: the level's hearts, kept in the progress record across attempts.
#include "game/lives/HeartManager.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate {

UserData& HeartManager::data() const {
    return Game::Data->Load<UserData>();
}

// The first manager to wake keeps Instance; a later one destroys its own node and leaves Instance
// alone.
void HeartManager::Awake() {
    if (Instance && Instance.get() != this) {
        sg::Destroy(node());
        return;
    }
    Instance = this;
}

void HeartManager::Update() {
    // The device back key refills the hearts to the base count.
    if (sg::Input::GetKeyUp(sg::KeyCode::Escape)) ResetHeartsState();
}

void HeartManager::Raise() {
    if (OnHeartChanged.HasListeners())
        OnHeartChanged.Invoke(data().currentHearts, data().currentMaxHearts);
}

void HeartManager::Init() {
    Raise();
}

// At zero nothing changes and no event is raised, so the count does not go negative here.
void HeartManager::DecreaseHeart() {
    if (data().currentHearts <= 0) return;
    data().currentHearts -= 1;
    Raise();
}

// Refills every open slot, unlocked ones included: with maxHearts 3 and one slot unlocked this
// gives 4 hearts, where ResetHeartsState gives 3. It also uses up one addHeart, stopping at 0.
void HeartManager::ResetCurrentHearts() {
    UserData& d = data();
    d.addHeart -= 1;
    if (d.addHeart <= 0) d.addHeart = 0;
    d.currentHearts = d.currentMaxHearts;
    Raise();
}

void HeartManager::ResetHeartsState() {
    UserData& d = data();
    d.currentMaxHearts = d.maxHearts;
    d.currentHearts = d.maxHearts;
    d.currentUnlockHeart = d.countMaxUnlockHeart;
    Raise();
}

// Opens a slot but adds no heart: 3 of 3 becomes 3 of 4. With maxHearts 3 and countMaxUnlockHeart
// 2, two calls after ResetHeartsState lead to 5 slots, and a third returns false with no event.
bool HeartManager::UnlockOneHeart() {
    UserData& d = data();
    if (d.currentUnlockHeart <= 0) {
        sg::Log::Info("Đã đạt số tim tối đa trong level hoặc hết lượt mở khóa!");
        return false;
    }
    d.currentMaxHearts += 1;
    d.currentUnlockHeart -= 1;
    Raise();
    return true;
}

// True with one heart still left; IsOutOfZeroHearts is the test for none.
bool HeartManager::IsOutOfHearts() const {
    return data().currentHearts < 2;
}
bool HeartManager::IsOutOfZeroHearts() const {
    return data().currentHearts <= 0;
}
// True at 2 hearts or fewer, so with 3 base hearts the first loss already sets it.
bool HeartManager::IsWarningOutOfHearts() const {
    return data().currentHearts < 3;
}
bool HeartManager::IsOutOfUnlockableHearts() const {
    return data().currentUnlockHeart <= 0;
}
int HeartManager::CurrentUnlockHeart() const {
    return data().currentUnlockHeart;
}
int HeartManager::MaxUnlockableHeart() const {
    return data().countMaxUnlockHeart;
}

}  // namespace slidegate
