// TweenManager.cpp: advancing, finishing and killing tweens, safe against callbacks that
// create or kill tweens while the list is being walked.
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace sg {
namespace {

// Frame times add up in floating point; a step this close to a boundary has reached it.
constexpr double kTolerance = 1e-7;

// Calls a copy, so a callback that replaces itself through its handle stays valid.
void Call(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;
    copy();
}

}  // namespace

// Ids only go up and new entries go to the back, so entries_ stays in id order, which Find needs
// for its binary search.
Tween TweenManager::Add(std::unique_ptr<TweenTrack> track, double duration) {
    auto tween = std::make_unique<TweenState>();
    tween->id = nextId_++;
    tween->track = std::move(track);
    tween->duration = duration;
    tween->createdFrame = Time::frameCount();
    const std::uint64_t id = tween->id;
    entries_.push_back(std::move(tween));
    return Tween(this, id);
}

TweenState* TweenManager::Find(std::uint64_t id) const {
    auto it = std::lower_bound(
        entries_.begin(), entries_.end(), id,
        [](const std::unique_ptr<TweenState>& e, std::uint64_t key) { return e->id < key; });
    if (it == entries_.end() || (*it)->id != id) return nullptr;
    TweenState* tween = it->get();
    // A tween whose target is gone counts as missing at once, before AfterUpdate gets round to
    // marking it dead.
    return !tween->dead && tween->track->Alive() ? tween : nullptr;
}

int TweenManager::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->dead && e->track->Alive();
    }));
}

void TweenManager::AfterUpdate() {
    const std::int64_t frame = Time::frameCount();
    // While busy_ is above zero Sweep removes nothing, so indices stay valid when a callback kills
    // tweens.
    ++busy_;
    // Tweens created by callbacks land past `count`; they start next frame anyway.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference outlives a push_back from a callback: the vector may move its pointers,
        // but each TweenState stays where it is.
        TweenState& tween = *entries_[i];
        if (tween.dead) continue;
        if (!tween.track->Alive()) {
            tween.dead = true;  // its target is gone: no callbacks
            continue;
        }
        if (tween.paused || tween.createdFrame == frame) continue;
        const double seconds =
            tween.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (seconds > 0) Advance(tween, seconds);
    }
    --busy_;
    Sweep();
}

void TweenManager::Advance(TweenState& tween, double seconds) {
    if (!tween.started) {
        tween.waited += seconds;
        if (tween.waited + kTolerance < tween.delay) return;
        // Time beyond the delay counts as play. With delay 0.5 and steps of 0.2, waited reaches
        // 0.6 on the third step and 0.1 goes into played.
        seconds = std::max(0.0, tween.waited - tween.delay);
        tween.started = true;
        tween.track->Capture();
    }
    tween.played += seconds;
    // Ends here whatever the loop count, and keeps zero out of the division below.
    if (tween.duration <= 0) {
        Finish(tween);
        return;
    }
    // With duration 2 and played 5, loop is 2 (two plays done) and within is 1, so t becomes 0.5.
    auto loop = static_cast<std::int64_t>(tween.played / tween.duration);
    double within = tween.played - static_cast<double>(loop) * tween.duration;
    if (tween.duration - within <= kTolerance) {
        ++loop;
        within = 0;
    }
    // A negative count never ends here; 0 plays once, like 1.
    if (tween.loops >= 0 && loop >= std::max(1, tween.loops)) {
        Finish(tween);
        return;
    }
    float t = static_cast<float>(within / tween.duration);
    // Odd plays run backwards. Just as play 1 begins, within is 0 and t is 1, so a Yoyo turns at
    // its end value without a jump.
    if (tween.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    tween.track->Apply(Evaluate(tween.ease, t));
    Call(tween.onUpdate);
}

void TweenManager::Finish(TweenState& tween) {
    // If OnUpdate below asks for a completing kill, KillOne sees this flag and returns, so Finish
    // is not entered twice.
    tween.finishing = true;
    const bool backAtStart =
        tween.loopType == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
    tween.track->Apply(backAtStart ? 0.0f : 1.0f);
    Call(tween.onUpdate);
    if (tween.dead) return;  // its OnUpdate killed it
    // Set before OnComplete, so inside that callback the handle is already inert.
    tween.dead = true;
    Call(tween.onComplete);
}

void TweenManager::KillOne(TweenState& tween, bool complete) {
    if (tween.dead) return;
    if (!complete || !tween.track->Alive()) {
        tween.dead = true;
        return;
    }
    if (tween.finishing) return;  // already on its way to OnComplete
    // Finish may write the start value (an even Yoyo), so it must have been read even if the delay
    // never ended.
    if (!tween.started) {
        tween.started = true;
        tween.track->Capture();
    }
    Finish(tween);
}

void TweenManager::KillById(std::uint64_t id, bool complete) {
    TweenState* tween = Find(id);
    if (!tween) return;
    ++busy_;
    KillOne(*tween, complete);
    --busy_;
    Sweep();
}

void TweenManager::Kill(Node* target, bool complete) {
    if (!target) return;
    ++busy_;
    // Tweens that callbacks add during this walk lie past `count` and are not killed.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *entries_[i];
        if (!tween.dead && tween.track->Alive() && tween.track->target() == target)
            KillOne(tween, complete);
    }
    --busy_;
    Sweep();
}

void TweenManager::Sweep() {
    // A kill made inside a callback leaves its entry in place; the outermost call sweeps once
    // busy_ is back at 0.
    if (busy_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<TweenState>& e) { return e->dead; });
}

}  // namespace sg
