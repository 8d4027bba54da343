// The window's mouse and keys become the touch frames a phone would give: one phase of touch 0
// a frame, Stationary while held, clicks as the primary pointer, keys as swipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/InputFeeder.h"

using namespace slidegate;
using sg::TouchPhase;

namespace {

/// One frame as text: "phase@x,y" of touch 0 ("-" when none), "+pointer" while it is down.
std::string Describe(const sg::InputFrame& f) {
    // The two parts are independent: a key swipe shows a touch without "+pointer", and the dash
    // stays only when the frame has no touches.
    std::string out = "-";
    if (!f.touches.empty()) {
        const sg::Touch& t = f.touches[0];
        // The casts drop any fraction, so the expected texts compare whole coordinates only.
        out = std::string(sg::TouchPhaseName(t.phase)) + "@" +
              std::to_string(static_cast<int>(t.position.x)) + "," +
              std::to_string(static_cast<int>(t.position.y));
    }
    if (f.pointerDown) out += "+pointer";
    return out;
}

// Each call advances the feeder by `count` frames, so successive calls on one feeder continue the
// same gesture.
std::vector<std::string> Frames(InputFeeder& feeder, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Describe(feeder.NextFrame()));
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(InputFeederTest, ADragIsTouchZeroWithOnePhaseAFrame) {
    InputFeeder feeder;
    feeder.PointerDown({100, 200});
    EXPECT_EQ(Frames(feeder, 3), (Lines{"began@100,200+pointer", "stationary@100,200+pointer",
                                        "stationary@100,200+pointer"}));
    feeder.PointerMoved({110, 200});
    feeder.PointerMoved({130, 205});  // two motions between frames are one move
    EXPECT_EQ(Frames(feeder, 2), (Lines{"moved@130,205+pointer", "stationary@130,205+pointer"}));
    // The release point differs from the last move, yet it shows up in the ended frame itself,
    // with no extra moved frame before it.
    feeder.PointerUp({131, 205});
    EXPECT_EQ(Frames(feeder, 2), (Lines{"ended@131,205", "-"}));
}

TEST(InputFeederTest, AQuickClickStillTakesTwoFrames) {
    InputFeeder feeder;
    feeder.PointerDown({50, 60});
    feeder.PointerMoved({70, 60});
    // Press, motion and release all arrive before the first frame is taken. They still come out
    // one phase a frame, and began keeps the press position 50 rather than the later 70.
    feeder.PointerUp({70, 60});
    EXPECT_EQ(Frames(feeder, 4),
              (Lines{"began@50,60+pointer", "moved@70,60+pointer", "ended@70,60", "-"}));
}

TEST(InputFeederTest, MotionWithoutAButtonAndRepeatedButtonsChangeNothing) {
    InputFeeder feeder;
    feeder.PointerMoved({10, 10});
    feeder.PointerUp({10, 10});
    EXPECT_EQ(Frames(feeder, 1), (Lines{"-"}));
    feeder.PointerDown({10, 10});
    // A second press while the touch is held must not restart it or shift it: the next frames stay
    // at 10,10, not 99,99.
    feeder.PointerDown({99, 99});
    EXPECT_EQ(Frames(feeder, 2), (Lines{"began@10,10+pointer", "stationary@10,10+pointer"}));
}

// The swipe moves 40 units a frame for three frames along its direction: 270 + 3 * 40 = 390 to the
// right, or 480 - 3 * 40 = 360 for y = -1. The ended frame repeats the last position, and the
// sixth frame shows that the touch is gone.
TEST(InputFeederTest, AKeySwipeIsATouchFromTheCentreWithoutThePointer) {
    struct Case {
        sg::Vec2 direction;
        Lines frames;
    } cases[] = {
        {{1, 0},
         {"began@270,480", "moved@310,480", "moved@350,480", "moved@390,480", "ended@390,480",
          "-"}},
        {{0, -1},
         {"began@270,480", "moved@270,440", "moved@270,400", "moved@270,360", "ended@270,360",
          "-"}},
    };
    for (const auto& c : cases) {
        InputFeeder feeder;
        feeder.Swipe(c.direction, {270, 480});
        EXPECT_EQ(Frames(feeder, 6), c.frames);
    }
}

TEST(InputFeederTest, AKeySwipeWaitsForNoTouchAndKeysArriveOnTheNextFrame) {
    InputFeeder feeder;
    feeder.PointerDown({5, 5});
    feeder.Swipe({1, 0}, {270, 480});  // refused: the mouse holds touch 0
    feeder.KeyReleased(sg::KeyCode::Escape);
    const sg::InputFrame first = feeder.NextFrame();
    EXPECT_EQ(Describe(first), "began@5,5+pointer");
    EXPECT_EQ(first.keysReleased, std::vector<sg::KeyCode>{sg::KeyCode::Escape});
    // A released key is reported in one frame only; repeating it would make a single press act
    // again.
    EXPECT_TRUE(feeder.NextFrame().keysReleased.empty());
    feeder.PointerUp({5, 5});
    // The dash after ended also proves that the refused swipe was dropped, not queued: otherwise a
    // touch could begin at 270,480 once the mouse lets go.
    EXPECT_EQ(Frames(feeder, 2), (Lines{"ended@5,5", "-"}));
}
