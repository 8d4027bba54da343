// WAV files: the 16-bit PCM shapes the game plays read back as written; anything else refused
// with a reason.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

#include "engine/audio/WavFile.h"
#include "tests/engine/audio/TestClips.h"

using namespace sg;
using namespace sg::audiotest;
namespace fs = std::filesystem;

namespace {

// Writes sound files into a temporary folder and checks what ReadWav makes of them. The files come
// from the game's own writer, from libsndfile for encodings the game turns down, or from raw bytes
// for damaged ones. ReadWav hands back an optional and fills an error text, so the tests that
// expect success assert the optional before looking into it and print the error if it is empty.
// SetUp makes the folder before the test body runs and TearDown removes it with all it holds.
struct WavFileTest : ::testing::Test {
    // The process id and the test's name keep runs side by side from writing into one another's
    // folder.
    fs::path dir = fs::temp_directory_path() /
                   ("slidegate-wav-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from dir, so it has to stay declared after it.
    fs::path file = dir / "clip.wav";

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(WavFileTest, ReadsBackMonoAndStereoAsWritten) {
    struct Case {
        int channels;
        int sampleRate;
        std::size_t frames;
    };
    // The last case has no frames: it must still read as a WAV with its channels and rate, and
    // with an empty sample list.
    for (const Case& c : {Case{1, 8000, 400}, Case{2, 22050, 2205}, Case{1, 44100, 0}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.sampleRate);
        WriteClipFile(file, Sawtooth(c.frames, c.channels, c.sampleRate));
        std::string error;
        const auto wav = ReadWav(file, error);
        ASSERT_TRUE(wav) << error;
        EXPECT_EQ(wav->channels, c.channels);
        EXPECT_EQ(wav->sampleRate, c.sampleRate);
        EXPECT_EQ(wav->samples, Sawtooth(c.frames, c.channels, c.sampleRate).samples);
    }
}

TEST_F(WavFileTest, KeepsTheExtremeSignedSamplesInOrder) {
    // Two interleaved stereo frames, (-32768, 32767) and (-1, 7), so a lost sign or swapped
    // channels would show.
    const Samples samples{-32768, 32767, -1, 7};
    WriteClipFile(file, {2, 8000, samples});
    std::string error;
    const auto wav = ReadWav(file, error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->samples, samples);
}

TEST_F(WavFileTest, ReadsTheExtensibleHeaderOf16BitPcm) {
    WriteSoundFile(file, SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 2, 50);
    std::string error;
    const auto wav = ReadWav(file, error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->samples, Sawtooth(50, 2).samples);
}

TEST_F(WavFileTest, RefusesAnythingElseSayingWhy) {
    WriteClipFile(dir / "good.wav", Sawtooth(100));
    const std::string good = ReadBytes(dir / "good.wav");
    struct Case {
        const char* what;
        std::function<void()> write;
        // A part of the message to look for, not the whole of it.
        const char* error;
    };
    const Case cases[] = {
        {"no file", [] {}, "No such file"},
        {"empty", [&] { WriteBytes(file, ""); }, "Format not recognised"},
        {"text", [&] { WriteBytes(file, "RIFF but not really a sound file at all"); },
         "Format not recognised"},
        {"cut inside its header", [&] { WriteBytes(file, good.substr(0, 20)); },
         "Malformed 'fmt ' chunk"},
        {"another container", [&] { WriteSoundFile(file, SF_FORMAT_AIFF | SF_FORMAT_PCM_16); },
         "not a WAV file"},
        {"float samples", [&] { WriteSoundFile(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT); },
         "the samples are 32 bit float; only 16-bit PCM is read"},
        {"8-bit samples", [&] { WriteSoundFile(file, SF_FORMAT_WAV | SF_FORMAT_PCM_U8); },
         "the samples are Unsigned 8 bit PCM"},
        {"24-bit samples", [&] { WriteSoundFile(file, SF_FORMAT_WAV | SF_FORMAT_PCM_24); },
         "the samples are Signed 24 bit PCM"},
        {"u-law", [&] { WriteSoundFile(file, SF_FORMAT_WAV | SF_FORMAT_ULAW); },
         "the samples are U-Law"},
        {"three channels", [&] { WriteSoundFile(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3); },
         "3 channels; only mono and stereo are read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case writes nothing, so the path must be empty; removing a file that does not
        // exist is no error.
        fs::remove(file);
        c.write();
        // Fresh for each case, so an earlier message cannot satisfy the checks.
        std::string error;
        EXPECT_EQ(ReadWav(file, error), std::nullopt);
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << "error was: " << error;
    }
}

TEST_F(WavFileTest, AFileCutShortKeepsTheFramesItHolds) {
    WriteClipFile(dir / "good.wav", Sawtooth(100));
    const std::string good = ReadBytes(dir / "good.wav");
    WriteBytes(file, good.substr(0, good.size() - 21));  // 10 frames and half of one gone
    std::string error;
    const auto wav = ReadWav(file, error);
    ASSERT_TRUE(wav) << error;
    const auto whole = Sawtooth(100).samples;
    // 100 mono frames are 200 bytes; less 21 that leaves 179, which is 89 whole frames and a stray
    // byte, so 11 frames are missing.
    EXPECT_EQ(wav->samples, Samples(whole.begin(), whole.end() - 11));
}

TEST_F(WavFileTest, WritingWhereNoFolderExistsFailsNamingThePath) {
    // Calls WriteWav directly, because WriteClipFile would create the missing folder first.
    const fs::path missing = dir / "missing" / "clip.wav";
    std::string error;
    EXPECT_FALSE(WriteWav(missing, Sawtooth(10), error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
}

}  // namespace
