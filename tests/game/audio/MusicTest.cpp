// The sound manager's life across scenes, its music player and the saved volumes.
#include "tests/game/audio/AudioFixture.h"

#include "engine/record/Fields.h"

namespace slidegate::audiotest {
namespace {

using MusicTest = AudioFixture;

// Checks the music from the manager's first frame on: its starting volume, its life across scene
// loads, and how play, stop and pause treat the clip and its voice. No manager exists until a test
// calls StartManager, so switches in the record are set before that call. Results are read from
// the music player, the recorded voices and the loaded assets. Each row here pairs the two
// switches with the volumes they should lead to.
struct Switches {
    bool musicOn, soundOn;
    float music, effects;  // the volumes they give
};

struct FirstRunTest : AudioFixture, ::testing::WithParamInterface<Switches> {};

TEST_P(FirstRunTest, PlaysComedyLoopAtTheRecordsSwitches) {
    const Switches& c = GetParam();
    // Set before the manager starts, because its first volumes come from these switches.
    Record().musicOn = c.musicOn;
    Record().soundOn = c.soundOn;
    AudioManager* manager = StartManager();

    const auto music = Started("Comedy (loop)");
    // One voice in every row: with music off it still starts, at volume 0.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0].loop);
    EXPECT_FLOAT_EQ(music[0].volume, c.music);
    EXPECT_TRUE(manager->bgmSource()->isPlaying());
    EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), c.music);
    EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), c.effects);
    EXPECT_EQ(events, (std::vector<TraceEvent>{{"bgm", "Comedy (loop)"}}));
}

// Music switched on gives 0.5 and effects switched on give 1; off gives 0, and neither switch
// touches the other's volume.
INSTANTIATE_TEST_SUITE_P(Switches, FirstRunTest,
                         ::testing::Values(Switches{true, true, 0.5f, 1},
                                           Switches{false, true, 0, 1},
                                           Switches{true, false, 0.5f, 0},
                                           Switches{false, false, 0, 0}));

TEST_F(MusicTest, KeepsItselfAcrossSceneLoadsAndASecondCopyDestroysItsOwnNode) {
    // The scene brings its own manager, so loading it creates a second copy beside the first.
    engine->RegisterScene("Game", 1, [](sg::Scene& scene) {
        scene.CreateRoot("AudioManager")->AddComponent<AudioManager>();
    });
    AudioManager* first = StartManager();
    engine->LoadSceneNow("Game");
    // Gives the new copy time to start and its node time to be destroyed.
    Frames(2);

    EXPECT_EQ(AudioManager::instance.get(), first);
    EXPECT_EQ(engine->FindObjectOfType<AudioManager>(), first);
    // The first manager's node now lives in the persistent scene, which is why loading another
    // scene does not take it away.
    EXPECT_EQ(engine->persistentScene().FindRoot("AudioManager"), first->node());
    EXPECT_EQ(engine->activeScene().FindRoot("AudioManager"), nullptr);
    // The second copy went away without starting any music.
    EXPECT_EQ(backend.StartCount("Comedy (loop)"), 1);
    EXPECT_TRUE(first->bgmSource()->isPlaying());
}

TEST_F(MusicTest, PlayBgmWithTheSameNameDoesNotRestartIt) {
    AudioManager* manager = StartManager();
    manager->PlayBgm("Comedy (loop)");
    Frames(30);
    // Half a second later the clip is still playing, so the same name again neither starts a voice
    // nor traces an event.
    manager->PlayBgm("Comedy (loop)");
    EXPECT_EQ(backend.StartCount("Comedy (loop)"), 1);
    EXPECT_EQ(Count("bgm", "Comedy (loop)"), 1);
}

TEST_F(MusicTest, PlayBgmStartsAStoppedOrPausedClipAgain) {
    AudioManager* manager = StartManager();
    // With false the player stops but keeps its clip, ready to be started again.
    manager->StopBgm(false);
    EXPECT_FALSE(manager->bgmSource()->isPlaying());
    ASSERT_TRUE(manager->bgmSource()->clip());
    manager->PlayBgm("Comedy (loop)");
    EXPECT_TRUE(manager->bgmSource()->isPlaying());

    manager->pauseBgm(true);
    EXPECT_FALSE(manager->bgmSource()->isPlaying());
    // On a paused clip PlayBgm starts a new voice instead of resuming the held one. That makes
    // three starts: the manager's own, the one after the stop and this one.
    manager->PlayBgm("Comedy (loop)");
    EXPECT_TRUE(manager->bgmSource()->isPlaying());
    EXPECT_EQ(backend.StartCount("Comedy (loop)"), 3);
    EXPECT_EQ(Count("bgm", "Comedy (loop)"), 3);
}

TEST_F(MusicTest, PauseBgmHoldsTheMusicAndResumesIt) {
    AudioManager* manager = StartManager();
    manager->pauseBgm(true);
    EXPECT_TRUE(backend.voices().back().paused);
    manager->pauseBgm(false);
    EXPECT_TRUE(manager->bgmSource()->isPlaying());
    // Resuming carries on with the same voice, so the count stays at 1.
    EXPECT_EQ(backend.StartCount("Comedy (loop)"), 1);
}

TEST_F(MusicTest, PlayBgmWithAnotherNameUnloadsTheOldClip) {
    AudioManager* manager = StartManager();
    ASSERT_TRUE(sg::Assets::IsLoaded("Sounds/Bgm/Comedy (loop)"));
    manager->PlayBgm("Comedy Pizzicato loop");

    // Changing the music unloads the old asset as well as stopping its voice.
    EXPECT_FALSE(sg::Assets::IsLoaded("Sounds/Bgm/Comedy (loop)"));
    EXPECT_TRUE(Started("Comedy (loop)")[0].stopped);
    EXPECT_EQ(manager->bgmSource()->clip()->name(), "Comedy Pizzicato loop");
    EXPECT_TRUE(manager->bgmSource()->isPlaying());
    EXPECT_EQ(events.back(), (TraceEvent{"bgm", "Comedy Pizzicato loop"}));
}

TEST_F(MusicTest, StopBgmWithClearClipUnloadsIt) {
    AudioManager* manager = StartManager();
    manager->StopBgm(true);
    EXPECT_FALSE(manager->bgmSource()->isPlaying());
    // With true the player lets go of the clip and the asset is unloaded, unlike a stop with
    // false.
    EXPECT_EQ(manager->bgmSource()->clip(), nullptr);
    EXPECT_FALSE(sg::Assets::IsLoaded("Sounds/Bgm/Comedy (loop)"));
}

TEST_F(MusicTest, MusicOffSetsUpTheClipSilentAndSwitchingOnRaisesItWithoutRestart) {
    Record().musicOn = false;
    AudioManager* manager = StartManager();
    ASSERT_EQ(backend.StartCount("Comedy (loop)"), 1);
    EXPECT_FLOAT_EQ(backend.voices().back().volume, 0);

    // Takes effect at once on the voice already running, with no frame stepped in between.
    AudioManager::ChangeBGSound(true);
    EXPECT_FLOAT_EQ(manager->bgmSource()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(backend.voices().back().volume, 0.5f);
    EXPECT_EQ(backend.StartCount("Comedy (loop)"), 1);
}

TEST_F(MusicTest, MusicVolumeIsScaleTimesVolume) {
    AudioManager* manager = StartManager();
    manager->PlayBgm("Comedy Pizzicato loop", 0.5f);
    // Scale 0.5 times the default volume 0.5. The scale is kept, so raising the volume to 1 gives
    // 0.5 below.
    EXPECT_FLOAT_EQ(manager->bgmSource()->volume(), 0.25f);
    AudioManager::SetBgmVolume(1);
    EXPECT_FLOAT_EQ(manager->bgmSource()->volume(), 0.5f);
}

TEST_F(MusicTest, MissingMusicPlaysNothing) {
    AudioManager* manager = StartManager();
    manager->PlayBgm("Nope");
    // The missing name also ends the music that was playing.
    EXPECT_FALSE(manager->bgmSource()->isPlaying());
    EXPECT_EQ(Count("bgm", "Nope"), 0);
    // Unlike a missing effect, missing music is not logged.
    EXPECT_FALSE(log.Contains("Nope"));
}

TEST_F(MusicTest, VolumesAreReadFromTheirKeysOnceAndSavedBack) {
    // Written before any volume is read; SetUp left the volumes at -1, so the first read takes
    // them from here.
    store.SetFloat("BGM_VOLUME", 0.25f);
    store.SetFloat("SFX_VOLUME", 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::SfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager::VoiceVolume(), 1);  // no key: the default
    store.SetFloat("BGM_VOLUME", 0.75f);
    // The first read is remembered, so a later change in the store goes unseen.
    EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 0.25f);

    AudioManager::SetSfxVolume(0.125f);
    AudioManager::SetVoiceVolume(0.375f);
    AudioManager::Save();
    // Save writes the remembered values, so 0.25 replaces the 0.75 put in the store meanwhile.
    EXPECT_FLOAT_EQ(store.GetFloat("BGM_VOLUME"), 0.25f);
    EXPECT_FLOAT_EQ(store.GetFloat("SFX_VOLUME"), 0.125f);
    EXPECT_FLOAT_EQ(store.GetFloat("VOICE_VOLUME"), 0.375f);
}

TEST_F(MusicTest, AuthoredValuesAreReadAsData) {
    // On no node and never started: only its fields are used.
    AudioManager manager;
    const sg::Json authored = {{"mBlock", {{"clip", "thud"}, {"volume", 0.5}}},
                               {"m_SfxPath", "Sounds/Other"},
                               {"m_ButtonTapSfx", "tap"}};
    sg::JsonReader reader(authored);
    manager.Fields(reader);
    EXPECT_TRUE(reader.BadMembers().empty());
    EXPECT_EQ(manager.mBlock.clip, "thud");
    EXPECT_FLOAT_EQ(manager.mBlock.volume, 0.5f);
    EXPECT_EQ(manager.m_SfxPath, "Sounds/Other");
    EXPECT_EQ(manager.m_ButtonTapSfx, "tap");
    // Members the data leaves out keep their defaults; the same holds inside mBlock, whose vibrate
    // stays true in the dump below.
    EXPECT_EQ(manager.mSpring.clip, "spring");
    // The whole text is compared, so adding, renaming or reordering a field changes this result.
    EXPECT_EQ(sg::ToJson(manager).dump(),
              R"({"mBlock":{"clip":"thud","volume":0.5,"vibrate":true},)"
              R"("mMoving":{"clip":"swipe","volume":1.0,"vibrate":true},)"
              R"("mSpring":{"clip":"spring","volume":1.0,"vibrate":true},)"
              R"("m_BgmPath":"Sounds/Bgm","m_SfxPath":"Sounds/Other",)"
              R"("m_VoicePath":"Sounds/Voice","m_ButtonTapSfx":"tap"})");
}

}  // namespace
}  // namespace slidegate::audiotest
