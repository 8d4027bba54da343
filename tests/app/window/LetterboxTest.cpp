// The portrait screen inside any window shape, and window points mapped onto it.
#include <gtest/gtest.h>

#include "app/window/Letterbox.h"

using namespace slidegate;

TEST(LetterboxTest, FitsThePortraitScreenAndCentresIt) {
    struct Case {
        int w, h;
        Letterbox expected;
    } cases[] = {
        {540, 960, {540, 960, 0, 0}},      // exactly portrait
        {1080, 1920, {1080, 1920, 0, 0}},  // high-DPI drawable
        {1000, 960, {540, 960, 230, 0}},   // too wide: bars left and right
        {540, 1200, {540, 960, 0, 120}},   // too tall: bars above and below
        {1920, 1080, {607, 1080, 656.5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
        EXPECT_DOUBLE_EQ(box.x, c.expected.x);
        EXPECT_DOUBLE_EQ(box.y, c.expected.y);
    }
}

TEST(LetterboxTest, WindowPointsBecomeScreenPixelsWithYUp) {
    const Letterbox box = Letterbox::Fit(1000 * 2, 960 * 2);  // a 1000 x 960 window at 2x
    // The screen's top-left corner, its centre and its bottom-right corner.
    EXPECT_EQ(box.ToScreen(230, 0, 2), (sg::Vec2{0, 1920}));
    EXPECT_EQ(box.ToScreen(500, 480, 2), (sg::Vec2{540, 960}));
    EXPECT_EQ(box.ToScreen(770, 960, 2), (sg::Vec2{1080, 0}));
    EXPECT_LT(box.ToScreen(10, 480, 2).x, 0);  // in the left bar
}
