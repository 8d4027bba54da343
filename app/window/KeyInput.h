// KeyInput.h: the keyboard and game controllers as the game reads them: the arrow keys, W, A,
// S, D, a controller's d-pad and left stick swipe (or move the focus over a panel), Tab, Enter,
// Space, Escape and P are the engine's keys, and a controller's A, B and Start are Enter,
// Escape and P. Controllers are opened as they are plugged in and closed as they go.
#pragma once

#include <map>
#include <optional>

#include "app/window/InputFeeder.h"
#include "engine/core/Math.h"

union SDL_Event;
struct _SDL_GameController;

namespace slidegate {

class KeyInput {
  public:
    KeyInput() = default;
    ~KeyInput();
    KeyInput(const KeyInput&) = delete;
    KeyInput& operator=(const KeyInput&) = delete;

    /// Takes one event: keys and controller events go to `feeder`, a swipe starting at
    /// `swipeFrom` (screen pixels). Other events are left alone.
    void Handle(const SDL_Event& event, InputFeeder& feeder, sg::Vec2 swipeFrom);

    /// Closes every open controller (before SDL shuts down).
    void CloseControllers();

    /// Controllers open now.
    int Controllers() const { return static_cast<int>(controllers_.size()); }

  private:
    /// A controller and which way its left stick is pushed (zero when at rest).
    struct Controller {
        _SDL_GameController* handle = nullptr;
        float x = 0, y = 0;  // the stick, -1 to 1, y up
        sg::Vec2 pushed;
    };
    void Stick(Controller& pad, InputFeeder& feeder, sg::Vec2 swipeFrom);

    std::map<int, Controller> controllers_;  // by joystick instance id
};

}  // namespace slidegate
