// SquarePlayer: the highlight hides at the first press of the pointer, not before.
#include "game/board/SquarePlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

#include <gtest/gtest.h>

using namespace slidegate;

TEST(SquarePlayerTest, HidesItsNodeAtTheFirstPointerPress) {
    sg::Engine engine(sg::WallClock::Virtual(0));
    sg::Node* square = engine.activeScene().CreateRoot("SquarePlayer");
    square->AddComponent<SquarePlayer>();
    const auto frame = [&](bool pointerDown, bool touch) {
        sg::InputFrame input;
        input.pointerDown = pointerDown;
        if (touch) input.touches.push_back({0, sg::TouchPhase::Began, {10, 10}});
        engine.input().QueueFrame(std::move(input));
        engine.Frame(1.0 / 60);
    };
    frame(false, false);
    frame(false, true);  // a touch alone is not a pointer press
    EXPECT_TRUE(square->activeSelf());
    frame(true, true);
    EXPECT_FALSE(square->activeSelf());
}
