// Game controllers come and go while the game runs: one plugged in is opened, its buttons and
// left stick become the engine's keys and swipes, and unplugged it is closed. A virtual
// controller on SDL's display-less driver stands in for a real one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "app/window/InputFeeder.h"
#include "app/window/KeyInput.h"

using namespace slidegate;

namespace {

struct KeyInputTest : ::testing::Test {
    KeyInput keys;
    InputFeeder feeder;
    int pad = -1;
    SDL_Joystick* joystick = nullptr;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0)
            << SDL_GetError();
    }
    void TearDown() override {
        keys.CloseControllers();
        if (joystick) SDL_JoystickClose(joystick);
        SDL_Quit();
    }
    void Plug() {
        pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(pad, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(pad);  // to drive its buttons and axes
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Pump();
    }
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            keys.Handle(e, feeder, {540, 960});
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        Pump();
    }
    void Stick(Sint16 x, Sint16 y) {
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, x);
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, y);
        Pump();
    }
    /// The keys of the next frame, and whether it begins a touch (a swipe).
    std::vector<sg::KeyCode> Keys(bool* swipe = nullptr) {
        const sg::InputFrame frame = feeder.NextFrame();
        if (swipe)
            *swipe = !frame.touches.empty() && frame.touches[0].phase == sg::TouchPhase::Began;
        return frame.keysReleased;
    }
};

using KeyList = std::vector<sg::KeyCode>;

}  // namespace

TEST_F(KeyInputTest, APluggedControllerIsOpenedAndItsButtonsAreKeysUntilUnplugged) {
    Plug();
    EXPECT_EQ(keys.Controllers(), 1);
    for (auto [button, key] : {std::pair{SDL_CONTROLLER_BUTTON_A, sg::KeyCode::Enter},
                               std::pair{SDL_CONTROLLER_BUTTON_B, sg::KeyCode::Escape},
                               std::pair{SDL_CONTROLLER_BUTTON_START, sg::KeyCode::P}}) {
        Button(button, true);
        EXPECT_EQ(Keys(), KeyList{});
        Button(button, false);
        EXPECT_EQ(Keys(), KeyList{key});
    }
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(pad), 0) << SDL_GetError();
    Pump();
    EXPECT_EQ(keys.Controllers(), 0);
}

TEST_F(KeyInputTest, TheStickSwipesOnceAPushAndLetsGoNearTheMiddle) {
    Plug();
    bool swipe = false;
    Stick(30000, 0);
    EXPECT_EQ(Keys(&swipe), KeyList{});
    EXPECT_TRUE(swipe);
    for (int i = 0; i < 5; ++i)
        Keys();          // the swipe plays out
    Stick(20000, 3000);  // eased off, still pushed: nothing more
    Stick(5000, 0);      // back near the middle: the arrow is let go
    EXPECT_EQ(Keys(&swipe), KeyList{sg::KeyCode::Right});
    EXPECT_FALSE(swipe);
    // Up on the stick is a swipe up (SDL's axis grows downwards); a panel's focus takes it
    // instead of a swipe.
    feeder.SetKeysSwipe([] { return false; });
    Stick(0, -30000);
    Stick(0, 0);
    EXPECT_EQ(Keys(&swipe), KeyList{sg::KeyCode::Up});
    EXPECT_FALSE(swipe);
}
