// InputFeeder.h: turns the window's mouse and keys into the frames of input the game reads, as
// a phone's touch screen would give them: a mouse drag is touch 0 (Began, Moved, Stationary,
// Ended, one phase a frame), a click is also the primary pointer, arrow keys swipe while no
// panel takes them.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace slidegate {

class InputFeeder {
  public:
    /// Mouse button events and motion, in screen pixels (origin bottom left, y up).
    void PointerDown(sg::Vec2 at);
    void PointerMoved(sg::Vec2 at);
    void PointerUp(sg::Vec2 at);

    /// A swipe of touch 0 from `from` along `direction`, as the headless runner makes one:
    /// Began, three Moved events out to 120 pixels, Ended. Ignored while a touch is held or
    /// another gesture is still being played out.
    void Swipe(sg::Vec2 direction, sg::Vec2 from);

    /// A key (or a game controller's stick or d-pad) that swipes: a Swipe from `from`, unless
    /// the arrow keys work the interface's focus now.
    void KeySwipe(sg::Vec2 direction, sg::Vec2 from);
    /// Asks whether the arrow keys swipe (no panel that takes them is shown): asked only when
    /// such a key comes, so a frame with no key asks nothing. Unset, they always swipe.
    void SetKeysSwipe(std::function<bool()> keysSwipe) { keysSwipe_ = std::move(keysSwipe); }

    void KeyReleased(sg::KeyCode key);
    /// Text typed (a backspace as '\b'), for the focused input field.
    void Typed(const std::string& text);

    /// The next frame's input: at most one phase of touch 0 (moves that came in between
    /// frames are merged), Stationary on every frame it is held without moving.
    sg::InputFrame NextFrame();

  private:
    struct Step {
        sg::TouchPhase phase;
        sg::Vec2 at;
        bool pointer;  // the mouse, which is also the primary pointer
    };

    std::deque<Step> steps_;
    std::vector<sg::KeyCode> keys_;
    std::string typed_;
    std::function<bool()> keysSwipe_;
    bool mouseHeld_ = false;
    bool touchDown_ = false;  // as the frames handed out so far have it
    bool touchIsPointer_ = false;
    sg::Vec2 touchAt_;
};

}  // namespace slidegate
