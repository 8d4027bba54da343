// Routines.cpp: timed routines, resumed each frame once their wait is over.
#include "engine/core/Engine.h"

#include <exception>

#include "engine/core/Log.h"

namespace sg {

// Runs coroutines on behalf of components, with the engine holding one slot per started routine.
// StartRoutine runs the routine up to its first wait, and RunRoutines later resumes it through
// ResumeRoutine when that wait is over. Slots are only emptied when a routine ends or is stopped;
// the list itself shrinks at the end of RunRoutines, so routines may start or stop others while it
// is being walked.
RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    Engine::Current().StopRoutinesOf(this);
}
bool Component::IsRunning(RoutineHandle handle) const {
    return Engine::Current().IsRoutineRunning(handle);
}

// Rethrows the exception in flight to sort it by type. Returning normally afterwards sends the
// coroutine to its final suspend point, so the exception does not escape from resume().
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A timed routine failed: ") + e.what());
    } catch (...) {
        Log::Error("A timed routine failed");
    }
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !owner->node_ || !owner->node_->activeInHierarchy() || owner->destroyPending_)
        return {};
    owner->hadRoutine_ = true;
    auto slot = std::make_unique<RoutineSlot>();
    slot->id = nextRoutineId_++;
    slot->owner = owner;
    slot->handle = routine.Release();
    RoutineSlot* raw = slot.get();
    routines_.push_back(std::move(slot));
    // The empty result below covers both a routine that finished without waiting and one that
    // stopped itself.
    const RoutineHandle handle{raw->id};
    // Run at once up to the first wait, as the routine's caller expects.
    if (!ResumeRoutine(*raw)) return {};
    return handle;
}

bool Engine::ResumeRoutine(RoutineSlot& slot) {
    slot.running = true;
    // Cleared so a suspension that sets no wait cannot inherit the previous one; RunRoutines
    // treats None like NextFrame.
    slot.handle.promise().wait = WaitKind::None;
    slot.handle.resume();
    slot.running = false;
    if (slot.cancelled || slot.handle.done()) {
        slot.handle.destroy();
        slot.handle = {};
        return false;
    }
    slot.waitFrame = time_.frameCount;
    slot.elapsed = 0;
    return true;
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (auto& slot : routines_) {
        if (slot->id != handle.id || !slot->handle) continue;
        if (slot->running) {
            // Destroying a coroutine that is not suspended is undefined behaviour, so
            // ResumeRoutine does it once resume() returns.
            slot->cancelled = true;  // destroyed once it suspends
        } else {
            slot->handle.destroy();
            slot->handle = {};
        }
    }
}

void Engine::StopRoutinesOf(const Component* owner) {
    // Most components never start one; their teardown need not look through every routine.
    if (!owner->hadRoutine_) return;
    for (auto& slot : routines_) {
        if (!slot->handle || slot->owner.get() != owner) continue;
        if (slot->running) {
            slot->cancelled = true;
        } else {
            slot->handle.destroy();
            slot->handle = {};
        }
    }
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (auto& slot : routines_)
        if (slot->id == handle.id) return slot->handle && !slot->cancelled;
    return false;
}

void Engine::RunRoutines() {
    // Routines started during the walk land beyond this count, having already run to their first
    // wait.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineSlot& slot = *routines_[i];
        if (!slot.handle) continue;
        Component* owner = slot.owner.get();
        // An inactive owner ends its routines for good; reactivating it does not bring them back.
        if (!owner || owner->destroyPending_ || !owner->node_->activeInHierarchy()) {
            slot.handle.destroy();
            slot.handle = {};
            continue;
        }
        if (slot.waitFrame == time_.frameCount) continue;  // its wait began this frame
        const auto& promise = slot.handle.promise();
        bool ready = false;
        switch (promise.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::GameSeconds:
                slot.elapsed += time_.deltaTime;
                // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0, yet a
                // wait of 1 second ends on the tenth step, not the eleventh.
                ready = slot.elapsed + 1e-7 >= promise.seconds;
                break;
            case WaitKind::RealSeconds:
                slot.elapsed += time_.unscaledDeltaTime;
                ready = slot.elapsed + 1e-7 >= promise.seconds;
                break;
        }
        if (ready) ResumeRoutine(slot);
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return !s->handle; });
}

}  // namespace sg
