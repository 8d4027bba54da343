// A player: its clip, one-shots, pause, stop, volume and pitch, as the recorder hears them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"

using namespace sg;

namespace {

// 400 frames at 8000 Hz: 0.05 s.
std::shared_ptr<AudioClip> Clip(const char* name, std::size_t frames = 400) {
    return std::make_shared<AudioClip>(name, "", 1, 8000, Samples(frames, 0));
}

// Time here is the field now, which the recorder reads through its callback, so a test ends a clip
// just by moving now past the clip's end. The recorder is installed as the global backend for the
// length of one test.
struct AudioSourceTest : ::testing::Test {
    double now = 0;
    RecordingAudioBackend backend{[this] { return now; }};
    std::unique_ptr<Node> node = Node::Create("Player");
    AudioSource* source = node->AddComponent<AudioSource>();

    void SetUp() override { Audio::SetBackend(&backend); }
    // Unhooks the recorder from the global Audio before the fixture, and the recorder with it, is
    // destroyed.
    void TearDown() override { Audio::SetBackend(nullptr); }

    // Needs at least one started voice, since back() on an empty list is undefined.
    const RecordingAudioBackend::Voice& Last() const { return backend.voices().back(); }
};

TEST_F(AudioSourceTest, PlayStartsTheClipWithThePlayersSettingsUntilItEnds) {
    source->SetClip(Clip("theme"));
    source->SetVolume(0.5f);
    source->SetPitch(2);
    source->Play();
    ASSERT_EQ(backend.voices().size(), 1u);
    EXPECT_EQ(Last().clip, "theme");
    EXPECT_FLOAT_EQ(Last().volume, 0.5f);
    EXPECT_FLOAT_EQ(Last().pitch, 2);
    EXPECT_FALSE(Last().loop);
    EXPECT_TRUE(source->isPlaying());
    now = 0.024;  // at pitch 2 the 0.05 s clip lasts 0.025 s
    EXPECT_TRUE(source->isPlaying());
    now = 0.026;
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlaying) {
    source->SetClip(Clip("theme"));
    source->loop = true;
    source->Play();
    // Ten seconds is 200 times the length of the clip, so only looping can keep it playing.
    now = 10;
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Last().loop);
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndChangingTheClipStopsIt) {
    source->SetClip(Clip("a"));
    source->Play();
    source->Play();
    ASSERT_EQ(backend.StartCount("a"), 2);
    // Voices stay in the list after they stop, in the order they started: 0 is the first Play, 1
    // the restart.
    EXPECT_TRUE(backend.voices()[0].stopped);
    EXPECT_TRUE(source->isPlaying());

    source->SetClip(Clip("b"));
    EXPECT_TRUE(backend.voices()[1].stopped);
    EXPECT_FALSE(source->isPlaying());
    // Still two voices: setting a clip stops the old one but does not start the new one.
    EXPECT_EQ(backend.voices().size(), 2u);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(backend.voices().empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->clipLength(), 0);
    source->SetClip(Clip("a", 4000));
    // 4000 frames at 8000 Hz last 0.5 s.
    EXPECT_FLOAT_EQ(source->clipLength(), 0.5f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowThePlayersVolume) {
    source->SetClip(Clip("music"));
    source->loop = true;
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(Clip("hit"), 0.5f);
    source->PlayOneShot(Clip("hit"));
    ASSERT_EQ(backend.voices().size(), 3u);
    // A one-shot plays at its own scale times the player's volume, 0.5 * 0.8 = 0.4; without a
    // scale it gets the full 0.8.
    EXPECT_FLOAT_EQ(backend.voices()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(backend.voices()[2].volume, 0.8f);
    EXPECT_TRUE(source->isPlaying());  // one-shots leave the player's own clip alone

    source->SetVolume(0.5f);
    // A new volume reaches voices already playing, and each one-shot keeps its scale: 0.5 * 0.5 =
    // 0.25 for the first, 0.5 for the second.
    EXPECT_FLOAT_EQ(backend.voices()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(backend.voices()[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(backend.voices()[2].volume, 0.5f);

    // Volumes are clamped to the range 0 to 1 rather than refused.
    source->SetVolume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(AudioSourceTest, OneShotsAloneDoNotMakeThePlayerPlay) {
    source->PlayOneShot(Clip("hit"));
    // The voice itself is playing, so the player's false answer below concerns its own clip only.
    EXPECT_TRUE(backend.IsPlaying(Last().id));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceOfEverythingUntilUnPause) {
    source->SetClip(Clip("music"));
    source->Play();
    source->PlayOneShot(Clip("hit"));
    now = 0.02;
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    now = 5;  // a one-shot started while paused must not drop the paused one
    source->PlayOneShot(Clip("late"));
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(backend.IsPlaying(backend.voices()[1].id));
    // 0.02 s of the 0.05 s clip had played before the pause, so the remaining 0.03 s run from 5 to
    // 5.03; the two checks lie on either side of that.
    now = 5.029;
    EXPECT_TRUE(source->isPlaying());
    now = 5.031;
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source->SetClip(Clip("music"));
    source->loop = true;
    source->Play();
    source->PlayOneShot(Clip("hit"));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    for (const auto& voice : backend.voices())
        EXPECT_TRUE(voice.stopped) << voice.clip;
    // Stop must leave nothing behind for UnPause to resume.
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchReachesWhatIsPlaying) {
    source->SetClip(Clip("music"));
    source->Play();
    source->PlayOneShot(Clip("hit"));
    now = 0.01;
    // The new pitch applies from this moment on; the 0.01 s already played are not counted again.
    source->SetPitch(0.5f);
    EXPECT_FLOAT_EQ(backend.voices()[0].pitch, 0.5f);
    EXPECT_FLOAT_EQ(backend.voices()[1].pitch, 0.5f);
    now = 0.089;  // 0.01 s at pitch 1, then 0.04 s of clip take 0.08 s
    EXPECT_TRUE(source->isPlaying());
    now = 0.091;
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioBackendTest, TheEnginesRecordingBackendIsTheDefaultAndTakesOverFromAGoneOne) {
    Engine engine{WallClock::Virtual(0)};
    AudioBackend* fallback = &Audio::Backend();
    EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(fallback), nullptr);
    {
        RecordingAudioBackend mine;
        Audio::SetBackend(&mine);
        EXPECT_EQ(&Audio::Backend(), &mine);
    }
    // Nobody called SetBackend(nullptr): a backend that is destroyed while installed must give way
    // to the engine's own, or Audio would keep a dangling pointer.
    EXPECT_EQ(&Audio::Backend(), fallback);
}

TEST(AudioBackendTest, EachEngineRecordsItsOwnVoices) {
    // Casting to a reference throws if the current backend is not a recorder, so a wrong default
    // fails the test instead of passing unseen.
    auto recorded = [] {
        return dynamic_cast<RecordingAudioBackend&>(Audio::Backend()).voices().size();
    };
    {
        Engine engine{WallClock::Virtual(0)};
        Audio::Backend().Start(Clip("theme"), {});
        EXPECT_EQ(recorded(), 1u);
    }
    // The first engine is gone by now, and its recorded voice must not show up in the next one.
    Engine next{WallClock::Virtual(0)};
    EXPECT_EQ(recorded(), 0u);
}

TEST(AudioBackendTest, UnknownVoicesAreIgnored) {
    RecordingAudioBackend backend;
    backend.Stop(42);
    backend.SetVolume(0, 1);
    EXPECT_FALSE(backend.IsPlaying(42));
    // Starting no clip gives 0, so 0 stands for no voice, and calls on it, like SetVolume above,
    // do nothing.
    EXPECT_EQ(backend.Start(nullptr, {}), 0u);
    EXPECT_TRUE(backend.voices().empty());
}

TEST(AudioSourceEngineTest, FollowsEngineRealTimeAndStopsWhenItsNodeIsDeactivated) {
    // Given no clock callback, this recorder follows the engine's time. It is declared outside the
    // block so that it outlives the engine and the player that use it.
    RecordingAudioBackend backend;
    Audio::SetBackend(&backend);
    {
        Engine engine{WallClock::Virtual(0)};
        Node* node = engine.activeScene().CreateRoot("Player");
        auto* source = node->AddComponent<AudioSource>();
        source->SetClip(Clip("theme", 800));  // 0.1 s
        source->Play();
        engine.Frame(0.05);
        EXPECT_TRUE(source->isPlaying());
        // 0.05 + 0.06 = 0.11 s have passed, beyond the 0.1 s of the clip.
        engine.Frame(0.06);
        EXPECT_FALSE(source->isPlaying());

        source->loop = true;
        source->Play();
        // A looping voice does not end by itself, so the stop recorded below can only come from
        // deactivating the node.
        node->SetActive(false);
        EXPECT_TRUE(backend.voices().back().stopped);
    }
    Audio::SetBackend(nullptr);
}

}  // namespace
