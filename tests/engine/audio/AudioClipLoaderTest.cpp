// Loading clips by path: assets folder first, then the extra folders; bad and missing files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/asset/Assets.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/TestClips.h"

using namespace sg;
using namespace sg::audiotest;
namespace fs = std::filesystem;

namespace {

// Loads clips from temporary folders and checks which file answers for a path, what is read at
// load time and what is put off until the samples are wanted. SetUp registers the loader and sets
// the search roots, both process-wide, so TearDown empties the roots and restores the default
// assets folder. The captured log shows which failures are reported and which stay silent.
struct AudioClipLoaderTest : ::testing::Test {
    fs::path dir;
    fs::path assets, generated, extra;
    LogCapture log;

    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("slidegate-clips-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        assets = dir / "assets";
        generated = dir / "generated";
        extra = dir / "extra";
        fs::create_directories(assets);
        Assets::SetRoot(assets);
        RegisterAudioClipLoader();
        // Neither folder is created here, so tests that write nothing into them also cover search
        // roots that do not exist.
        SetAudioSearchRoots({generated, extra});
    }
    void TearDown() override {
        SetAudioSearchRoots({});
        Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        fs::remove_all(dir);
    }
};

TEST_F(AudioClipLoaderTest, AssetsReadsWavByPathAndCachesIt) {
    WriteClip(assets, "Sounds/Sfx/Button", 800);
    auto clip = Assets::Load<AudioClip>("Sounds/Sfx/Button");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Button");
    EXPECT_EQ(clip->path(), "Sounds/Sfx/Button");
    // Length is frames over sample rate: 800 frames lasting 0.1 s means 8000 frames a second.
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(Assets::Load<AudioClip>("Sounds/Sfx/Button"), clip);
    // Both ways of loading give the same object for a clip found in the assets folder.
    EXPECT_EQ(LoadAudioClip("Sounds/Sfx/Button"), clip);
}

TEST_F(AudioClipLoaderTest, SamplesAreReadWhenFirstAskedFor) {
    // Samples are interleaved, so 600 of them over 2 channels make 300 frames.
    WriteClipFile(assets / "Sounds/Bgm/Song.wav", {2, 22050, Samples(600, 0)});
    auto clip = LoadAudioClip("Sounds/Bgm/Song");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->frames(), 300u);
    // Written over after the load: what is played is what the file holds when first asked.
    WriteClipFile(assets / "Sounds/Bgm/Song.wav", Sawtooth(300, 2, 22050));
    // The new file has the same frames, channels and rate, so only the samples can tell it from
    // the first. Samples read at load time would all be 0 here.
    EXPECT_EQ(clip->samples(), Sawtooth(300, 2, 22050).samples);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioClipLoaderTest, AClipWhoseFileWentAwayPlaysSilenceOfItsLengthAndSaysSo) {
    WriteClip(assets, "Sounds/Sfx/Gone", 120);
    auto clip = LoadAudioClip("Sounds/Sfx/Gone");
    ASSERT_TRUE(clip);
    fs::remove(assets / "Sounds/Sfx/Gone.wav");
    // The frame count was learnt at load, so 120 zeros can stand in for the lost samples and the
    // clip keeps its length.
    EXPECT_EQ(clip->samples(), Samples(120, 0));
    EXPECT_EQ(clip->frames(), 120u);
    // The expected text stops after the colon, which leaves the reason for the failure open.
    EXPECT_EQ(log.Count("Bad audio file " + (assets / "Sounds/Sfx/Gone.wav").string() + ": ",
                        LogLevel::Error),
              1);
    clip->samples();  // read once: asked again, it says nothing more
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(AudioClipLoaderTest, BadFileLogsItsNameAndLoadsAsNothing) {
    // A valid sound file in a sample format that the loader refuses, so the error must name the
    // format.
    WriteSoundFile(assets / "Sounds/Sfx/Bad.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    EXPECT_EQ(LoadAudioClip("Sounds/Sfx/Bad"), nullptr);
    EXPECT_EQ(log.Count("Bad audio file " + (assets / "Sounds/Sfx/Bad.wav").string() +
                            ": the samples are Unsigned 8 bit PCM; only 16-bit PCM is read",
                        LogLevel::Error),
              1);
}

TEST_F(AudioClipLoaderTest, SearchRootsAreTriedInOrderAfterTheAssetsFolder) {
    WriteClip(assets, "Sounds/Sfx/Both", 80);
    WriteClip(generated, "Sounds/Sfx/Both", 160);
    WriteClip(generated, "Sounds/Sfx/Twice", 240);
    WriteClip(extra, "Sounds/Sfx/Twice", 320);
    WriteClip(extra, "Sounds/Sfx/Last", 400);
    struct Case {
        const char* path;
        std::size_t frames;
    };
    // Each copy has its own length, so the frame count tells which file was read: "Both" gives 80
    // from assets, not 160 from generated, and "Twice" gives 240 from generated, not 320 from
    // extra.
    for (const Case& c : {Case{"Sounds/Sfx/Both", 80}, Case{"Sounds/Sfx/Twice", 240},
                          Case{"Sounds/Sfx/Last", 400}}) {
        SCOPED_TRACE(c.path);
        auto clip = LoadAudioClip(c.path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frames(), c.frames);
        EXPECT_EQ(clip->path(), c.path);
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioClipLoaderTest, MissingEverywhereIsNothingWithoutALogLine) {
    WriteClip(generated, "Sounds/Sfx/Other");
    EXPECT_EQ(LoadAudioClip("Sounds/Sfx/Missing"), nullptr);
    // "Oth" is only the start of an existing name; a path must match the whole file name.
    EXPECT_EQ(LoadAudioClip("Sounds/Sfx/Oth"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
