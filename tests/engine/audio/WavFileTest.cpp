// Reading WAV files: the 16-bit PCM shapes the game plays; anything else refused with a reason.
#include <gtest/gtest.h>

#include "engine/audio/WavFile.h"
#include "tests/engine/audio/WavWriter.h"

using namespace sg;
using namespace sg::audiotest;

namespace {

std::shared_ptr<AudioClip> Parse(const std::vector<std::uint8_t>& bytes, std::string& error) {
    return ParseWav(bytes, "Button", "Sounds/Sfx/Button", error);
}

TEST(WavFileTest, ReadsMonoAndStereoPcm) {
    struct Case {
        std::uint16_t channels;
        std::uint32_t sampleRate;
        std::size_t frames;
        float seconds;
    };
    for (const Case& c :
         {Case{1, 8000, 400, 0.05f}, Case{2, 22050, 2205, 0.1f}, Case{1, 44100, 0, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.sampleRate);
        std::string error;
        auto clip =
            Parse(Wav(c.frames, {.channels = c.channels, .sampleRate = c.sampleRate}), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->name(), "Button");
        EXPECT_EQ(clip->path(), "Sounds/Sfx/Button");
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->sampleRate(), static_cast<int>(c.sampleRate));
        EXPECT_EQ(clip->frames(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), c.seconds);
    }
}

TEST(WavFileTest, KeepsSignedSamplesInOrder) {
    std::string error;
    auto clip = Parse(Riff({FmtChunk({.channels = 2}), DataChunk({-32768, 32767, -1, 7})}), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{-32768, 32767, -1, 7}));
    EXPECT_EQ(clip->frames(), 2u);
}

TEST(WavFileTest, SkipsOtherChunksWithTheirPadding) {
    // An odd-sized chunk is followed by one pad byte, which must not be read as the next tag.
    std::string error;
    auto clip = Parse(Riff({Chunk("LIST", {1, 2, 3}), FmtChunk({}), Chunk("fact", {0, 0, 0, 0}),
                            DataChunk({5, 6, 7})}),
                      error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{5, 6, 7}));
}

TEST(WavFileTest, RefusesAnythingElseSayingWhy) {
    auto cutShort = Wav(100);
    cutShort.resize(cutShort.size() - 10);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"another RIFF kind",
         [] {
             auto b = Wav(10);
             b[8] = 'A';
             return b;
         }(),
         "not a RIFF/WAVE file"},
        {"float samples", Wav(10, {.formatTag = 3, .bits = 32}), "format tag 3 is not plain PCM"},
        {"extensible header", Wav(10, {.formatTag = 0xFFFE}), "format tag 65534"},
        {"8-bit samples", Wav(10, {.bits = 8}), "8-bit samples"},
        {"24-bit samples", Wav(10, {.bits = 24}), "24-bit samples"},
        {"three channels", Wav(10, {.channels = 3}), "3 channels"},
        {"no channels", Wav(10, {.channels = 0}), "0 channels"},
        {"zero sample rate", Wav(10, {.sampleRate = 0}), "sample rate 0"},
        {"wrong block align", Wav(10, {.channels = 2, .blockAlign = 2}), "block align 2"},
        {"short fmt", Riff({Chunk("fmt ", {1, 0, 1, 0}), DataChunk({1})}), "fmt chunk is 4 bytes"},
        {"data first", Riff({DataChunk({1, 2}), FmtChunk({})}), "data chunk comes before"},
        {"no data", Riff({FmtChunk({})}), "no data chunk"},
        {"no fmt", Riff({Chunk("LIST", {})}), "no fmt chunk"},
        {"cut short", cutShort, "\"data\" chunk claims 200 bytes but only 190"},
        {"half a stereo frame", Riff({FmtChunk({.channels = 2}), DataChunk({1, 2, 3})}),
         "6 bytes are not a whole number of 4-byte frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(Parse(c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << "error was: " << error;
    }
}

}  // namespace
