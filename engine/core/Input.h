// Input.h: touches, the primary pointer and keys as game code reads them in a frame.
// The window or the headless runner feeds the next frame's input; the engine applies it
// at the start of that frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sg {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // screen pixels, origin bottom-left, y up
};

/// The keys the game reads. `BackTab` is Tab with Shift held; `Enter` is either Return key.
enum class KeyCode { Escape, Space, Left, Right, Up, Down, P, Tab, BackTab, Enter };

struct InputFrame {
    std::vector<Touch> touches;
    bool pointerDown = false;  // primary pointer held this frame
    Vec2 pointerPosition;
    std::vector<KeyCode> keysReleased;
    /// Characters typed this frame, in order; '\b' for a backspace.
    std::string typedText;
};

class InputState {
  public:
    /// What the next frame sees; replaces anything queued before.
    void QueueFrame(InputFrame frame) { next_ = std::move(frame); }
    /// Called by the engine at the start of a frame.
    void BeginFrame();

    const std::vector<Touch>& Touches() const { return current_.touches; }
    bool PointerHeld() const { return current_.pointerDown; }
    bool PointerPressedThisFrame() const { return current_.pointerDown && !previousPointerDown_; }
    bool PointerReleasedThisFrame() const { return !current_.pointerDown && previousPointerDown_; }
    Vec2 PointerPosition() const { return current_.pointerPosition; }
    bool KeyReleased(KeyCode key) const;
    const std::vector<KeyCode>& KeysReleased() const { return current_.keysReleased; }
    /// Takes a released key out of this frame, so code reading keys later does not see it
    /// (a key that worked the interface is not also the game's key).
    void ConsumeKey(KeyCode key);
    const std::string& TypedText() const { return current_.typedText; }

  private:
    InputFrame next_;
    InputFrame current_;
    bool previousPointerDown_ = false;
    Vec2 lastPointer_;
};

/// The running engine's input, as game code reads it.
class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static bool GetKeyUp(KeyCode key);
    /// Enter or an arrow key was released this frame (and not taken by the interface's focus):
    /// where the game waits for a tap anywhere to go on, these keys go on as well.
    static bool GetContinueKeyUp();
    /// What was typed this frame ('\b' for a backspace).
    static const std::string& inputString();
};

}  // namespace sg
