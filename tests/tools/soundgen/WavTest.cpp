// Writing clips: the file the game reads back, and the conversion of samples to 16 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/tools/soundgen/TempDir.h"
#include "tools/soundgen/Wav.h"

using namespace slidegate::soundgen;
using namespace slidegate::soundgen::testing;

// Checks that WriteWav produces a file sg::ReadWav can read back, that ToPcm converts float
// samples to 16 bits, and that a path in a folder that does not exist is an error.
TEST(Wav, AStereoClipReadsBackAt44100HzWithItsFrames) {
    const TempDir dir;
    const auto path = dir.path() / "clip.wav";
    WriteWav(path, Sound{.channels = 2, .samples = {0, 0, 0.5f, -0.5f}});
    std::string error;
    const auto wav = sg::ReadWav(path, error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_EQ(wav->samples, (sg::Samples{0, 0, 16384, -16384}));
}

TEST(Wav, SamplesAreRoundedAndClampedToSixteenBits) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // Full scale is 32767 both ways, so -1 gives -32767, not -32768. 0.5 becomes 16383.5 and
    // rounds to 16384; -0.25 becomes -8191.75 and rounds to -8192. Input beyond 1 stops at the
    // limit instead of wrapping round.
    const std::vector<Case> cases{{0, 0},          {1, 32767},    {-1, -32767}, {0.5f, 16384},
                                  {-0.25f, -8192}, {1.5f, 32767}, {-3, -32767}, {1e-6f, 0}};
    Sound sound;
    for (const Case& c : cases)
        sound.samples.push_back(c.in);
    const auto pcm = ToPcm(sound);
    ASSERT_EQ(pcm.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(pcm[i], cases[i].out) << "for " << cases[i].in;
}

TEST(Wav, WritingWhereNoFolderExistsThrowsNamingThePath) {
    const TempDir dir;
    // WriteWav must not create "missing" itself, and its message must hold the whole path.
    const auto path = dir.path() / "missing" / "clip.wav";
    try {
        WriteWav(path, Sound{.channels = 1, .samples = {0}});
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}
