// Panels worked by keys and a game controller through the window's own input path: SDL events
// are polled by the window, turned into the engine's input, and reach the focused button of the
// topmost panel; over the board the arrow keys and the d-pad swipe.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/session/GameSession.h"
#include "app/window/InputFeeder.h"
#include "app/window/Window.h"
#include "engine/ui/KeyFocus.h"
#include "game/board/GameManager.h"
#include "game/frame/UserData.h"
#include "game/ui/GameUI.h"

namespace slidegate {
namespace {

struct KeyboardPanelsTest : ::testing::Test {
    std::unique_ptr<Window> window;
    std::unique_ptr<GameSession> game;
    InputFeeder feeder;

    void SetUp() override {
        // SDL's display-less driver: a real window and event queue, nothing on a screen.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = Window::Open(1080, 1920, error);
        ASSERT_TRUE(window) << error;
        SessionOptions options;
        options.recordFields = {{"tutorial", "false"}, {"currentHearts", "1"}};
        game = std::make_unique<GameSession>(options);
        ASSERT_TRUE(game->Boot());
        feeder.SetKeysSwipe(
            [this] { return !game->engine().GetSystem<sg::KeyFocus>().TakesArrows(); });
        Frames(30);
    }
    void TearDown() override {
        game.reset();
        window.reset();
    }
    /// Frames as the window's loop runs them: events polled, then one engine frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            window->Poll(feeder);
            game->engine().input().QueueFrame(feeder.NextFrame());
            game->Frame();
        }
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    /// A key pressed and released, a few frames apart.
    void Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        Push(e);
        Frames(2);
        e.type = SDL_KEYUP;
        Push(e);
        Frames(10);
    }
    void Pad(SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        Push(e);
        Frames(2);
        e.type = SDL_CONTROLLERBUTTONUP;
        Push(e);
        Frames(10);
    }
    std::vector<std::string> Panels() {
        return game->engine().FindObjectOfType<GameUI>()->ShownNames();
    }
    std::string Focused() {
        const sg::Button* b = game->engine().GetSystem<sg::KeyFocus>().Shown();
        return b ? b->node()->name : "-";
    }
    int Hearts() { return GameManager::Instance()->userData->currentHearts; }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(KeyboardPanelsTest, KeysOpenMoveOverPressAndCloseThePanels) {
    Key(SDLK_p);
    ASSERT_EQ(Panels(), (Names{"UIInGame", "UIPause"}));
    EXPECT_EQ(Focused(), "-");  // not before a key moves it
    // Over the panel the arrows move the focus and do not swipe the board below.
    Key(SDLK_DOWN);
    EXPECT_EQ(Focused(), "Music");
    Key(SDLK_RIGHT);
    EXPECT_EQ(Focused(), "Sound");
    Key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(Focused(), "Music");
    Key(SDLK_RETURN);  // switches the music off
    EXPECT_FALSE(GameManager::Instance()->userData->musicOn);
    // Escape presses the panel's close button and is not also the back key, which would
    // have refilled the hearts.
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Panels(), (Names{"UIInGame"}));
    EXPECT_EQ(Hearts(), 1);
    // Over the board an arrow swipes: level 1 is won by one swipe right, and the win panel
    // shows the focus at once for the player who is on the keys.
    Key(SDLK_RIGHT);
    Frames(150);
    ASSERT_EQ(Panels(), (Names{"UIInGame", "UIWin"}));
    EXPECT_EQ(Focused(), "GetCoin");
    Key(SDLK_TAB);
    EXPECT_EQ(Focused(), "Next");
    Key(SDLK_KP_ENTER);
    Frames(300);
    EXPECT_EQ(GameManager::Instance()->userData->mapLevel, 1);
    EXPECT_EQ(Panels(), (Names{"UIInGame"}));
}

TEST_F(KeyboardPanelsTest, AControllerPausesMovesPressesAndCloses) {
    Pad(SDL_CONTROLLER_BUTTON_START);
    ASSERT_EQ(Panels(), (Names{"UIInGame", "UIPause"}));
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Focused(), "Sound");
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(GameManager::Instance()->userData->soundOn);
    Pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Panels(), (Names{"UIInGame"}));
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Frames(150);
    EXPECT_EQ(Panels(), (Names{"UIInGame", "UIWin"}));
}

}  // namespace slidegate
