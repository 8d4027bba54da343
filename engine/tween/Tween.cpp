// Tween.cpp: the handle's calls, each a no-op once its tween is gone.
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace sg {

// Looks the tween up by id through the manager on each call instead of keeping a pointer to its
// state, so null here means there is nothing to change; the setters still return the handle, which
// keeps a chain of calls valid.
TweenState* Tween::state() const {
    return manager_ ? manager_->Find(id_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* e = state()) e->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto* e = state()) e->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* e = state()) {
        e->loops = loops;
        e->loopType = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* e = state()) e->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // A later call replaces the earlier callback rather than adding a second.
    if (auto* e = state()) e->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* e = state()) e->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto* e = state()) e->paused = true;
}

void Tween::Play() {
    if (auto* e = state()) e->paused = false;
}

// Passes the id straight to the manager, without a lookup through state() first.
void Tween::Kill(bool complete) {
    if (manager_) manager_->KillById(id_, complete);
}

bool Tween::IsActive() const {
    return state() != nullptr;
}

// False for a paused tween and for one that is gone; IsActive tells the two apart.
bool Tween::IsPlaying() const {
    auto* e = state();
    return e && !e->paused;
}

}  // namespace sg
