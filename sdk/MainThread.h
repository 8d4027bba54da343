// MainThread.h: hands the results of SDK work back to the game's main thread, once per frame.
//
// The SDK stand-ins never call game code from another thread. Blocking work (reading a URL)
// runs on one background thread; what it produces is queued here and run by the engine's
// frame, after the components' updates. In a run on a virtual clock the work is done at once
// where it is asked for, and the frame waits for any started before the engine ran, so a
// result lands on the same frame in every run.
#pragma once

#include <functional>

#include "engine/core/Engine.h"

namespace sdk {

class MainThread {
  public:
    /// Runs `action` on the main thread at the next frame's hand-off; from any thread.
    static void Post(std::function<void()> action);
    /// Runs `action` at the `frames`-th hand-off from now (1 = the next one); main thread.
    static void PostAfterFrames(int frames, std::function<void()> action);
    /// Runs `work` on the background thread (at once, on this thread, under a virtual clock);
    /// the action it returns is posted to the main thread. `work` must not touch game or
    /// engine state.
    static void RunInBackground(std::function<std::function<void()>()> work);
    /// Runs every action that is due, in the order posted; actions posted meanwhile wait for
    /// the next call. The engine system below calls it once per frame.
    static void Pump();
    /// Makes the running engine call Pump every frame; main thread.
    static void EnsurePumped();
    /// Waits for the background work under way, then forgets everything queued.
    static void Reset();
};

/// The engine system that calls MainThread::Pump after the frame's updates.
class MainThreadPump final : public sg::EngineSystem {
  public:
    void AfterUpdate() override { MainThread::Pump(); }
};

}  // namespace sdk
