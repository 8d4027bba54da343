// TweenManager.h: the engine system that advances every running tween once a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace sg {

/// One running tween: its settings and how far it has played.
struct TweenState {
    std::uint64_t id = 0;
    std::unique_ptr<TweenTrack> track;
    double duration = 0;
    std::int64_t createdFrame = 0;
    Ease ease = Ease::Linear;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    std::function<void()> onUpdate, onComplete;
    bool paused = false;
    bool started = false;    // the delay is over and the start value was read
    bool finishing = false;  // the end value is set; its last callbacks are running
    bool dead = false;       // killed or finished; removed once no callback is running
    double waited = 0;       // seconds of the delay gone by
    double played = 0;       // seconds played after the delay, over all loops
};

/// Obtain with Engine::Current().GetSystem<TweenManager>(); game code uses Tweens.
class TweenManager : public EngineSystem {
  public:
    /// Starts driving `track` for `duration` seconds (0 or less: it ends on its first
    /// advance). It first advances in the frame after this one.
    Tween Add(std::unique_ptr<TweenTrack> track, double duration);
    /// Kills every tween whose value belongs to `target`.
    void Kill(Node* target, bool complete);
    /// Tweens still running (paused ones count).
    int Count() const;

    /// Advances each tween by this frame's game time, or real time if it ignores the scale.
    void AfterUpdate() override;

  private:
    friend class Tween;

    /// The running tween of that id, or nullptr.
    TweenState* Find(std::uint64_t id) const;
    void KillById(std::uint64_t id, bool complete);
    void KillOne(TweenState& tween, bool complete);
    void Advance(TweenState& tween, double seconds);
    void Finish(TweenState& tween);
    void Sweep();

    std::vector<std::unique_ptr<TweenState>> entries_;  // in id order
    std::uint64_t nextId_ = 1;
    int busy_ = 0;  // callbacks are running: entries may be marked dead but not removed
};

}  // namespace sg
