// Tween.h: the handle a caller keeps to shape, pause or end one running tween.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace sg {

class TweenManager;
struct TweenState;

/// How a tween that plays more than once goes round: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

/// A copyable handle to a tween. Once the tween has finished or been killed the handle is
/// inert: every call does nothing and IsActive() is false. It must not outlive its engine.
class Tween {
  public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    /// Seconds to wait before the first advance; the start value is read after the wait.
    Tween& SetDelay(double seconds);
    /// Plays `loops` times in all (-1: forever). A Yoyo play with an even count ends back on
    /// the start value.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Advances in real time, so it goes on at time scale 0.
    Tween& SetIgnoreTimeScale(bool ignore);
    /// Runs after every advance, the last one included.
    Tween& OnUpdate(std::function<void()> callback);
    /// Runs once, after the end value is set and OnUpdate has run.
    Tween& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    /// Ends the tween at once; with `complete` it first jumps to its end value and runs
    /// OnUpdate and OnComplete.
    void Kill(bool complete = false);

    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;

  private:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint64_t id) : manager_(manager), id_(id) {}
    /// The running tween, or nullptr once it is gone.
    TweenState* state() const;

    TweenManager* manager_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace sg
