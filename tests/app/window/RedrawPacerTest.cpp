// The window looks at its picture again every frame while it changes or input comes, and at
// the idle rate while nothing moves.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/RedrawPacer.h"

using namespace slidegate;

namespace {

// Drives the pacer with made-up frame times, so no window or real clock is involved. A frame asks
// Due with its time, its input and whether the window changed, and after a true answer Drawn
// reports whether the picture differed. That report carries over to the next Due, and Following,
// read between the two calls, tells whether the frame was due only because of it.
constexpr double kFrame = 1.0 / 60;

sg::InputFrame Touch() {
    sg::InputFrame input;
    input.touches.push_back({0, sg::TouchPhase::Began, {10, 10}});
    return input;
}

sg::InputFrame Key() {
    sg::InputFrame input;
    input.keysReleased.push_back(sg::KeyCode::Escape);
    return input;
}

sg::InputFrame Typed() {
    sg::InputFrame input;
    input.typedText = "a";
    return input;
}

}  // namespace

TEST(RedrawPacer, AQuietPictureIsLookedAtOnlyAtTheIdleRate) {
    RedrawPacer pacer(15);
    int looks = 0;
    for (int frame = 0; frame < 600; ++frame)
        if (pacer.Due(frame * kFrame, {}, false)) {
            ++looks;
            pacer.Drawn(frame == 0);  // the first picture is new; then nothing changes
        }
    // 600 frames at 60 a second are ten seconds, so 150 looks; the margin of 2 leaves room for the
    // extra look after the first change and for rounding at step edges.
    EXPECT_NEAR(looks, 150, 2) << "ten seconds at 15 steps a second";
}

TEST(RedrawPacer, AChangeOrInputHasTheNextFrameLookedAt) {
    struct Case {
        const char* what;
        sg::InputFrame input;
        bool windowChanged, changedBefore, due;
    };
    const std::vector<Case> cases = {{"nothing", {}, false, false, false},
                                     {"a touch", Touch(), false, false, true},
                                     {"a key", Key(), false, false, true},
                                     {"typing", Typed(), false, false, true},
                                     {"a resized window", {}, true, false, true},
                                     {"a picture that changed", {}, false, true, true}};
    for (const Case& c : cases) {
        RedrawPacer pacer(15);
        ASSERT_TRUE(pacer.Due(0, {}, false)) << "the first picture is always drawn";
        // Only the last case reports a change here, and it alone must be due with neither input
        // nor a window change.
        pacer.Drawn(c.changedBefore);
        // The next frame is within the same idle step.
        EXPECT_EQ(pacer.Due(kFrame, c.input, c.windowChanged), c.due) << c.what;
    }
}

TEST(RedrawPacer, AFrameDueOnlyToFollowAChangeIsKnownFromOneDueToAStepOrInput) {
    RedrawPacer pacer(15);
    ASSERT_TRUE(pacer.Due(0, {}, false));
    EXPECT_FALSE(pacer.Following()) << "the first picture";
    pacer.Drawn(true);
    ASSERT_TRUE(pacer.Due(kFrame, {}, false));
    EXPECT_TRUE(pacer.Following()) << "the change followed, in the same step";
    pacer.Drawn(true);
    ASSERT_TRUE(pacer.Due(2 * kFrame, Touch(), false));
    EXPECT_FALSE(pacer.Following()) << "a touch";
    pacer.Drawn(true);
    ASSERT_TRUE(pacer.Due(3 * kFrame, {}, true));
    EXPECT_FALSE(pacer.Following()) << "a resized window";
    pacer.Drawn(true);
    // A step lasts 1/15 s, about 0.067 s, so the frames up to 3/60 = 0.05 s share the first one
    // and 0.5 s lies in a later one. The new step outweighs the change just reported.
    ASSERT_TRUE(pacer.Due(0.5, {}, false));
    EXPECT_FALSE(pacer.Following()) << "a new step of idle motion";
    pacer.Drawn(false);
    EXPECT_FALSE(pacer.Due(0.5 + kFrame, {}, false)) << "nothing changed, the same step";
}
