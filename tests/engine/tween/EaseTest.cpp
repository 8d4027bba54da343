// Easing curves: exact ends, clamping, and one point inside each curve.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/tween/Ease.h"

using namespace sg;

namespace {

// Runs Evaluate over a table with one row per easing curve. The parameterized tests fetch their
// row through GetParam and check the ends, the value at a quarter and the clamping; the two plain
// tests check shapes that one point can't show. A new curve is covered by the parameterized tests
// once it has a row.
struct EaseCase {
    const char* name;
    Ease ease;
    float atQuarter;  // the curve's value at t = 0.25
};

void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseTest, StartsAtExactlyZeroEndsAtExactlyOneAndFollowsItsCurve) {
    const EaseCase& c = GetParam();
    // Both ends are compared exactly, so a curve that lands a rounding error away from 0 or 1
    // fails; only the inner point gets a tolerance.
    EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-6f);
}

TEST_P(EaseTest, ClampsProgressOutsideZeroToOne) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
}

// At t = 0.25 OutQuad gives 1 - 0.75 * 0.75 = 0.4375 and InOutQuad 2 * 0.25 * 0.25 = 0.125. The
// last argument makes each row's name part of the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTest,
                         ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.25f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.0625f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.4375f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.125f},
                                           EaseCase{"InCubic", Ease::InCubic, 0.015625f},
                                           EaseCase{"OutCubic", Ease::OutCubic, 0.578125f},
                                           EaseCase{"InOutCubic", Ease::InOutCubic, 0.0625f},
                                           EaseCase{"OutBack", Ease::OutBack, 0.8174097f},
                                           EaseCase{"InOutSine", Ease::InOutSine, 0.1464466f},
                                           EaseCase{"OutSine", Ease::OutSine, 0.3826834f},
                                           EaseCase{"InSine", Ease::InSine, 0.0761205f}),
                         [](const auto& param) { return std::string(param.param.name); });

// Only the progress is clamped, not the result: inside the range a curve may go above 1.
TEST(EaseShape, OutBackOvershootsBeforeSettling) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

TEST(EaseShape, InOutCurvesPassTheMiddleAtHalfTime) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine})
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f);
}
