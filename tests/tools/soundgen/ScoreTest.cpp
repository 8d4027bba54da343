// Rendering a score into a loop: placement, panning, and sound that wraps round the join.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tools/soundgen/Score.h"

using namespace slidegate::soundgen;

namespace {

// A voice that is easy to find in the mix: 1000 samples of exactly 1.
std::vector<float> Block(const NoteOn&) {
    return std::vector<float>(1000, 1.0f);
}

// 120 bpm is 22050 frames a beat; one bar of four is 88200 frames.
Score OneBar(std::vector<Note> notes, float pan) {
    return {.bpm = 120,
            .beatsPerBar = 4,
            .bars = 1,
            .parts = {{.voice = Block, .notes = std::move(notes), .gain = 1, .pan = pan}},
            .echo = {}};
}

float Left(const Sound& sound, std::size_t frame) {
    return sound.samples[2 * frame];
}
float Right(const Sound& sound, std::size_t frame) {
    return sound.samples[2 * frame + 1];
}

}  // namespace

TEST(Score, TheLoopIsExactlyItsBarsLongAndNotesStartOnTheirBeat) {
    const Sound sound = RenderLoop(OneBar({{.beat = 1}}, -1));
    EXPECT_EQ(sound.channels, 2);
    EXPECT_EQ(sound.Frames(), 88200u);
    EXPECT_EQ(Left(sound, 22049), 0);
    EXPECT_FLOAT_EQ(Left(sound, 22050), 1);
    EXPECT_FLOAT_EQ(Left(sound, 23049), 1);
    EXPECT_EQ(Left(sound, 23050), 0);
    EXPECT_NEAR(Right(sound, 22050), 0, 1e-7);  // panned hard left
}

TEST(Score, SoundRunningPastTheEndWrapsToTheStart) {
    // Starts 400 frames before the end; its other 600 frames belong at the top of the loop.
    const Sound sound = RenderLoop(OneBar({{.beat = 4 - 400.0 / 22050}}, 0));
    const float centre = Left(sound, 88199);
    EXPECT_GT(centre, 0.7f);
    EXPECT_FLOAT_EQ(Left(sound, 0), centre);
    EXPECT_FLOAT_EQ(Left(sound, 599), centre);
    EXPECT_EQ(Left(sound, 600), 0);
    EXPECT_EQ(Left(sound, 87799), 0);
}

TEST(Score, EchoesAlternateSidesAndWrapToo) {
    Score score = OneBar({{.beat = 3}}, -1);
    score.echo = {.seconds = 0.25, .feedback = 0.5f, .repeats = 2};  // 11025 frames apart
    const Sound sound = RenderLoop(score);
    // The first repeat comes from the right, half as loud.
    EXPECT_FLOAT_EQ(Right(sound, 66150 + 11025), 0.5f);
    EXPECT_NEAR(Left(sound, 66150 + 11025), 0, 1e-7);
    // The second, back on the left, lands past the end and wraps to the start.
    EXPECT_FLOAT_EQ(Left(sound, 66150 + 22050 - 88200), 0.25f);
}

TEST(Score, NotesOutsideTheLoopAndEmptyLoopsAreRefused) {
    EXPECT_THROW(RenderLoop(OneBar({{.beat = 4}}, 0)), std::invalid_argument);
    EXPECT_THROW(RenderLoop(OneBar({{.beat = -0.5}}, 0)), std::invalid_argument);
    Score empty = OneBar({}, 0);
    empty.bars = 0;
    EXPECT_THROW(RenderLoop(empty), std::invalid_argument);
}
