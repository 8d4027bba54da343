// KeyInput.cpp: SDL key and game controller events turned into swipes and the engine's keys.
#include "app/window/KeyInput.h"

#include <SDL.h>

#include <cmath>

namespace slidegate {
namespace {

/// How far the stick must go to count as a swipe, and how near the middle it must come back
/// before it can swipe again.
constexpr float kStickPush = 0.6f, kStickRest = 0.3f;

/// The swipe an arrow key or W, A, S, D makes, or zero.
sg::Vec2 SwipeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return {-1, 0};
        case SDLK_RIGHT:
        case SDLK_d:
            return {1, 0};
        case SDLK_UP:
        case SDLK_w:
            return {0, 1};
        case SDLK_DOWN:
        case SDLK_s:
            return {0, -1};
        default:
            return {0, 0};
    }
}

/// The engine's key for a released key, if it has one.
std::optional<sg::KeyCode> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return sg::KeyCode::Escape;
        case SDLK_SPACE:
            return sg::KeyCode::Space;
        case SDLK_p:
            return sg::KeyCode::P;
        case SDLK_LEFT:
            return sg::KeyCode::Left;
        case SDLK_RIGHT:
            return sg::KeyCode::Right;
        case SDLK_UP:
            return sg::KeyCode::Up;
        case SDLK_DOWN:
            return sg::KeyCode::Down;
        case SDLK_TAB:
            return (key.mod & KMOD_SHIFT) ? sg::KeyCode::BackTab : sg::KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return sg::KeyCode::Enter;
        default:
            return std::nullopt;
    }
}

/// The swipe a controller's d-pad button makes, or zero.
sg::Vec2 SwipeOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return {-1, 0};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return {1, 0};
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return {0, 1};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return {0, -1};
        default:
            return {0, 0};
    }
}

/// The arrow key of a swipe's direction.
sg::KeyCode ArrowKey(sg::Vec2 direction) {
    if (direction.x < 0) return sg::KeyCode::Left;
    if (direction.x > 0) return sg::KeyCode::Right;
    return direction.y > 0 ? sg::KeyCode::Up : sg::KeyCode::Down;
}

/// The engine's key for a released controller button, if it has one.
std::optional<sg::KeyCode> KeyOf(SDL_GameControllerButton button) {
    if (const sg::Vec2 d = SwipeOf(button); d != sg::Vec2{}) return ArrowKey(d);
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return sg::KeyCode::Enter;
        case SDL_CONTROLLER_BUTTON_B:
            return sg::KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return sg::KeyCode::P;
        default:
            return std::nullopt;
    }
}

}  // namespace

KeyInput::~KeyInput() {
    CloseControllers();
}

void KeyInput::CloseControllers() {
    for (auto& [id, pad] : controllers_)
        SDL_GameControllerClose(pad.handle);
    controllers_.clear();
}

void KeyInput::Handle(const SDL_Event& e, InputFeeder& feeder, sg::Vec2 swipeFrom) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.repeat == 0)
                if (const sg::Vec2 d = SwipeOf(e.key.keysym.sym); d != sg::Vec2{})
                    feeder.KeySwipe(d, swipeFrom);
            break;
        case SDL_KEYUP:
            if (auto key = KeyOf(e.key.keysym)) feeder.KeyReleased(*key);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is the device index here; the controller is known by its instance id.
            if (SDL_GameController* handle = SDL_GameControllerOpen(e.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
                if (controllers_.contains(id))
                    SDL_GameControllerClose(handle);  // already open: SDL reports it once more
                else
                    controllers_[id].handle = handle;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second.handle);
                controllers_.erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN: {
            const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            if (const sg::Vec2 d = SwipeOf(button); d != sg::Vec2{}) feeder.KeySwipe(d, swipeFrom);
            break;
        }
        case SDL_CONTROLLERBUTTONUP:
            if (auto key = KeyOf(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                feeder.KeyReleased(*key);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            auto it = controllers_.find(e.caxis.which);
            if (it == controllers_.end()) break;
            const float value = std::max(-1.f, e.caxis.value / 32767.f);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                it->second.x = value;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                it->second.y = -value;  // SDL's stick points down for positive values
            else
                break;
            Stick(it->second, feeder, swipeFrom);
            break;
        }
        default:
            break;
    }
}

void KeyInput::Stick(Controller& pad, InputFeeder& feeder, sg::Vec2 swipeFrom) {
    if (pad.pushed != sg::Vec2{}) {
        // Pushed: it lets go once back near the middle, like a released arrow key.
        if (std::abs(pad.x) >= kStickRest || std::abs(pad.y) >= kStickRest) return;
        feeder.KeyReleased(ArrowKey(pad.pushed));
        pad.pushed = {};
        return;
    }
    const bool across = std::abs(pad.x) >= std::abs(pad.y);
    const float amount = across ? pad.x : pad.y;
    if (std::abs(amount) < kStickPush) return;
    pad.pushed =
        across ? sg::Vec2{amount > 0 ? 1.f : -1.f, 0} : sg::Vec2{0, amount > 0 ? 1.f : -1.f};
    feeder.KeySwipe(pad.pushed, swipeFrom);
}

}  // namespace slidegate
