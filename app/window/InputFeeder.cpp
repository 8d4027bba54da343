// InputFeeder.cpp: mouse drags, clicks and keys turned into touch phases, one a frame.
#include "app/window/InputFeeder.h"

namespace slidegate {

// Pointer and swipe calls queue steps, and NextFrame hands out one per call, so a press and
// release between two frames still arrive as Began, then Ended. mouseHeld_ follows events as they
// come in, touchDown_ the frames handed out, so they can differ while steps wait. Keys and text
// bypass the queue and leave together with the next frame.
void InputFeeder::PointerDown(sg::Vec2 at) {
    if (mouseHeld_) return;
    mouseHeld_ = true;
    steps_.push_back({sg::TouchPhase::Began, at, true});
}

void InputFeeder::PointerMoved(sg::Vec2 at) {
    if (!mouseHeld_) return;
    if (!steps_.empty() && steps_.back().phase == sg::TouchPhase::Moved && steps_.back().pointer) {
        steps_.back().at = at;  // several motions before a frame count as one
        return;
    }
    steps_.push_back({sg::TouchPhase::Moved, at, true});
}

void InputFeeder::PointerUp(sg::Vec2 at) {
    if (!mouseHeld_) return;
    mouseHeld_ = false;
    steps_.push_back({sg::TouchPhase::Ended, at, true});
}

void InputFeeder::Swipe(sg::Vec2 direction, sg::Vec2 from) {
    if (mouseHeld_ || touchDown_ || !steps_.empty()) return;
    constexpr float kLength = 120;
    constexpr int kMoves = 3;
    steps_.push_back({sg::TouchPhase::Began, from, false});
    // For a unit direction the moves land 40, 80 and 120 pixels out, so Ended repeats the last
    // position.
    for (int k = 1; k <= kMoves; ++k)
        steps_.push_back({sg::TouchPhase::Moved, from + direction * (kLength * k / kMoves), false});
    steps_.push_back({sg::TouchPhase::Ended, from + direction * kLength, false});
}

void InputFeeder::KeySwipe(sg::Vec2 direction, sg::Vec2 from) {
    if (!keysSwipe_ || keysSwipe_()) Swipe(direction, from);
}

void InputFeeder::KeyReleased(sg::KeyCode key) {
    keys_.push_back(key);
}

void InputFeeder::Typed(const std::string& text) {
    typed_ += text;
}

sg::InputFrame InputFeeder::NextFrame() {
    sg::InputFrame frame;
    frame.keysReleased = std::move(keys_);
    // A moved-from container's contents are unspecified; clearing ensures no key is reported
    // twice.
    keys_.clear();
    frame.typedText = std::move(typed_);
    typed_.clear();
    if (!steps_.empty()) {
        const Step step = steps_.front();
        steps_.pop_front();
        touchDown_ = step.phase != sg::TouchPhase::Ended;
        touchIsPointer_ = step.pointer;
        touchAt_ = step.at;
        frame.touches.push_back({0, step.phase, step.at});
    } else if (touchDown_) {
        frame.touches.push_back({0, sg::TouchPhase::Stationary, touchAt_});
    } else {
        return frame;
    }
    // On a mouse's Ended frame pointerDown is false but the position is still given; key swipes
    // leave both untouched.
    if (touchIsPointer_) {
        frame.pointerDown = touchDown_;
        frame.pointerPosition = touchAt_;
    }
    return frame;
}

}  // namespace slidegate
