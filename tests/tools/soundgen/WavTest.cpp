// The WAV encoding: the header fields and the conversion of samples to 16 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tests/tools/soundgen/TempDir.h"
#include "tests/tools/soundgen/WavReader.h"
#include "tools/soundgen/Wav.h"

using namespace slidegate::soundgen;
using namespace slidegate::soundgen::testing;

TEST(Wav, HeaderDescribesAStereoClip) {
    const Sound sound{.channels = 2, .samples = {0, 0, 0.5f, -0.5f}};
    const auto bytes = EncodeWav(sound);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 44);
    const std::vector<std::uint8_t> expected{
        'R',  'I',  'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E',  // file size - 8
        'f',  'm',  't', ' ', 16, 0, 0, 0, 1,   0,   2,   0,    // PCM, 2 channels
        0x44, 0xac, 0,   0,                                     // 44100 Hz
        0x10, 0xb1, 2,   0,                                     // 176400 bytes/s
        4,    0,    16,  0,                                     // 4-byte frames, 16 bits
        'd',  'a',  't', 'a', 8,  0, 0, 0};
    EXPECT_EQ(header, expected);
}

TEST(Wav, SamplesAreRoundedAndClampedToSixteenBits) {
    struct Case {
        float in;
        std::int16_t out;
    };
    const std::vector<Case> cases{{0, 0},          {1, 32767},    {-1, -32767}, {0.5f, 16384},
                                  {-0.25f, -8192}, {1.5f, 32767}, {-3, -32767}, {1e-6f, 0}};
    Sound sound;
    for (const Case& c : cases)
        sound.samples.push_back(c.in);
    const WavFile wav = ParseWav(EncodeWav(sound));
    ASSERT_EQ(wav.samples.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(wav.samples[i], cases[i].out) << "for " << cases[i].in;
}

TEST(Wav, WritingWhereNoFolderExistsThrowsNamingThePath) {
    const TempDir dir;
    const auto path = dir.path() / "missing" / "clip.wav";
    try {
        WriteWav(path, Sound{.channels = 1, .samples = {0}});
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}
