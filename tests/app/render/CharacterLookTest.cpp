// A character's look follows what its body skeleton plays: the strongest feeling picks the
// face, a move leans it into the slide, an impact squashes it against the side hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/render/Character.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/board/BoardLegend.h"

using namespace slidegate;

namespace {

// One animation to start on the body. The cases put feelings and impacts on track 0 as well as
// track 1, so the look has to come from the animation's name, not from its track number.
struct Play {
    int track;
    const char* name;
    float time;  // seconds into it
};

// One row of the table: what plays, and the look expected from it. Directions are unit vectors
// with y up, so move_T expects {0, 1} and impact_B {0, -1}; {} means no direction.
struct LookCase {
    const char* what;
    std::vector<Play> plays;
    Expression expression;
    sg::Vec2 travel;
    sg::Vec2 squashSide;
    bool squashed;
};

// No test here runs an engine frame: the clock is virtual and each track stays at the time the
// test sets, so a look depends only on its inputs.
struct CharacterLookTest : ::testing::Test {
    sg::Engine engine{sg::WallClock::Virtual(0)};
    sg::SkeletonAnimation* body = nullptr;

    void SetUp() override {
        std::vector<sg::AnimationData> animations;
        // Every name a case plays has to be listed here. All last 0.4 s, so a play at 0.2 is
        // halfway through and one at 0.1 a quarter.
        for (const char* name : {"move_R", "move_T", "emoji_angry", "emoji_laugh", "emoji_cry",
                                 "impact_L", "impact_B"})
            animations.push_back({name, 0.4f, {}});
        auto data = std::make_shared<sg::SkeletonData>(
            "body", std::vector<std::string>{"red", "blue"}, std::move(animations));
        body = engine.activeScene().CreateRoot("P@1,1")->AddComponent<sg::SkeletonAnimation>();
        body->skeletonData = data;
    }
};

}  // namespace

TEST_F(CharacterLookTest, TheAnimationsPlayingPickTheFaceAndThePose) {
    const LookCase cases[] = {
        {"nothing playing", {}, Expression::Calm, {}, {}, false},
        {"sliding right",
         {{0, "move_R", 0.1f}, {1, "emoji_angry", 0.1f}},
         Expression::Angry,
         {1, 0},
         {},
         false},
        {"sliding up",
         {{0, "move_T", 0.1f}, {1, "emoji_angry", 0.1f}},
         Expression::Angry,
         {0, 1},
         {},
         false},
        {"pushing a block on its left",
         {{0, "emoji_laugh", 0.1f}, {1, "impact_L", 0.2f}},
         Expression::Laugh,
         {},
         {-1, 0},
         true},
        {"a block stopped by a wall below",
         {{0, "impact_B", 0.2f}, {1, "emoji_cry", 0.1f}},
         Expression::Cry,
         {},
         {0, -1},
         true},
        {"crying outweighs laughing",
         {{0, "emoji_laugh", 0.1f}, {1, "emoji_cry", 0.1f}},
         Expression::Cry,
         {},
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one body, so tracks left from the case before would mix into this one's
        // look.
        body->ClearTracks();
        for (const Play& p : c.plays)
            body->SetAnimation(p.track, p.name, false)->trackTime = p.time;
        const CharacterLook look = LookOf(body, true, 0, 1);
        EXPECT_EQ(look.expression, c.expression);
        EXPECT_EQ(look.travel, c.travel);
        EXPECT_EQ(look.squashSide, c.squashSide);
        // Both impact cases are read at 0.2 of 0.4 s, where the squash must be nearly full.
        EXPECT_EQ(look.squash > 0.9f, c.squashed) << "squash " << look.squash;
    }
}

TEST_F(CharacterLookTest, TheSkinPicksTheColoursAndTheMark) {
    body->SetSkin("blue");
    const CharacterLook look = LookOf(body, false, 0, 1);
    EXPECT_EQ(look.colors.base, SkinPalette("blue").base);
    EXPECT_EQ(look.colors.mark, Mark::Square);
    EXPECT_FALSE(look.isPlayer);
    EXPECT_EQ(LookOf(nullptr, false, 0, 1).colors.mark, Mark::None);  // no skeleton: plain grey
}

// Shown in steps, each blink passes through exactly the looks of the one before (their kept
// pictures are shown again); smoothly, a blink is seen at whatever moment the frame falls.
TEST_F(CharacterLookTest, BlinksInStepsRepeatTheirLooks) {
    constexpr double kStep = 1.0 / 15;
    // Samples six seconds, 90 looks 1/15 s apart, and keeps the blink amounts above zero. The
    // spacing stays 1/15 s even when `step` is 0, which asks for smooth blinking.
    const auto blinks = [&](double from, double step) {
        std::vector<float> seen;
        for (int i = 0; i < 15 * 6; ++i)
            if (const float b = LookOf(body, false, from + i * kStep, 7, step).blink; b > 0)
                seen.push_back(b);
        return seen;
    };
    // 60 s is 900 whole steps, so both runs sample at step boundaries.
    const std::vector<float> first = blinks(0, kStep), later = blinks(60, kStep);
    ASSERT_FALSE(first.empty());
    // The match is exact, with no tolerance: an amount even slightly off would be a new look.
    for (float b : later)
        EXPECT_NE(std::find(first.begin(), first.end(), b), first.end()) << "blink " << b;
    EXPECT_FALSE(blinks(0, 0).empty());
}

TEST(PaletteTest, EveryBlockColourOfTheLegendHasItsOwnMark) {
    std::vector<Mark> seen;
    for (const BoardChar& entry : BoardChars()) {
        if (entry.piece != BoardPiece::Block) continue;
        SCOPED_TRACE(entry.skin);
        const Mark mark = SkinPalette(entry.skin).mark;
        EXPECT_NE(mark, Mark::None);
        // Counted before this mark is added, so the second of two blocks sharing a mark fails,
        // with its skin named in the trace.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), mark), 0);
        seen.push_back(mark);
    }
    // Names without a palette entry get no mark, so the check for None above also catches a legend
    // skin the palette lacks.
    EXPECT_EQ(SkinPalette("").mark, Mark::None);
    EXPECT_EQ(SkinPalette("chartreuse").mark, Mark::None);
}
