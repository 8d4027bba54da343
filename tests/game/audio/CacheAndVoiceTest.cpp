// The clip cache shared by effects and voice, and the voice player.
#include "tests/game/audio/AudioFixture.h"

namespace slidegate::audiotest {
namespace {

// Checks the cache that holds clips by name, and the voice playback that draws on it. Every test
// begins with a started manager; results are read from GetLength, from whether the asset is still
// loaded, and from the voices the backend recorded. The cache goes by name alone, whichever folder
// a clip came from.
struct CacheAndVoiceTest : AudioFixture {
    AudioManager* manager = nullptr;
    void SetUp() override {
        AudioFixture::SetUp();
        manager = StartManager();
    }
};

TEST_F(CacheAndVoiceTest, CachedClipsGiveTheirLengthUntilCleared) {
    // The clip's file exists, but GetLength looks only in the cache and gives 0 for a name not
    // held there.
    EXPECT_FLOAT_EQ(manager->GetLength("Button"), 0);
    manager->CacheSfx(std::vector<std::string>{"Button", "freeze"});
    manager->CacheSfx("confetti");
    EXPECT_FLOAT_EQ(manager->GetLength("Button"), 0.05f);
    EXPECT_TRUE(sg::Assets::IsLoaded("Sounds/Sfx/Button"));

    // With false only the cache entry goes and the asset stays loaded; with true, as for "freeze"
    // below, the asset is unloaded too.
    manager->ClearCacheClip("Button", false);
    EXPECT_FLOAT_EQ(manager->GetLength("Button"), 0);
    EXPECT_TRUE(sg::Assets::IsLoaded("Sounds/Sfx/Button"));
    manager->ClearCacheClip("freeze", true);
    EXPECT_FALSE(sg::Assets::IsLoaded("Sounds/Sfx/freeze"));
    manager->ClearCacheClip("never cached", true);

    manager->ClearCacheClip();
    EXPECT_FLOAT_EQ(manager->GetLength("confetti"), 0);
    EXPECT_FALSE(sg::Assets::IsLoaded("Sounds/Sfx/confetti"));
}

TEST_F(CacheAndVoiceTest, TheFirstClipCachedUnderANameStays) {
    // 8000 samples at 8000 a second make one second, easily told from the 0.05 s of the real
    // Button clip.
    manager->CacheClip(std::make_shared<sg::AudioClip>("long", "", 1, 8000, sg::Samples(8000, 0)),
                       "Button");
    manager->CacheClip(manager->sfxPath(), "Button");
    EXPECT_FLOAT_EQ(manager->GetLength("Button"), 1);
    manager->ClickButton();
    // The click asks for "Button" and gets the clip cached under it, which the backend records by
    // the clip's own name.
    EXPECT_EQ(backend.StartCount("long"), 1);
}

TEST_F(CacheAndVoiceTest, AClipCachedAsMissingIsReportedOnlyOnce) {
    manager->CacheClip("Sounds/Elsewhere", "hello");
    manager->PlayVoice("hello");  // the cache holds "hello" as missing, whatever the folder
    EXPECT_EQ(log.Count("audioclip not found Sounds/Elsewhere/hello", sg::LogLevel::Error), 1);
    // Counts the message for any path, so a second report for the voice folder would show here.
    EXPECT_EQ(log.Count("audioclip not found"), 1);
    EXPECT_EQ(backend.StartCount("hello"), 0);
}

TEST_F(CacheAndVoiceTest, VoicePlaysOnceOrAsThePlayersClip) {
    AudioManager::SetVoiceVolume(0.5f);
    manager->PlayVoice("hello", 0.5f);
    ASSERT_EQ(Started("hello").size(), 1u);
    // Voice volume 0.5 times the call's scale 0.5.
    EXPECT_FLOAT_EQ(Started("hello")[0].volume, 0.25f);
    EXPECT_FALSE(manager->voiceSource()->isPlaying());

    // With false the clip becomes the player's own, so isPlaying turns true, which the one-shot
    // above did not do.
    manager->PlayVoice("hello", 1, false);
    EXPECT_TRUE(manager->voiceSource()->isPlaying());
    EXPECT_EQ(manager->voiceSource()->clip()->name(), "hello");
    EXPECT_FLOAT_EQ(manager->voiceSource()->volume(), 0.5f);

    manager->SetVoicePitch(1.5f);
    EXPECT_FLOAT_EQ(backend.voices().back().pitch, 1.5f);
}

TEST_F(CacheAndVoiceTest, PlayingAGivenVoiceClipReturnsItsLength) {
    const auto clip = sg::LoadAudioClip("Sounds/Voice/hello");
    EXPECT_FLOAT_EQ(manager->PlayVoice(clip, 1), 0.05f);
    EXPECT_EQ(backend.StartCount("hello"), 1);
    // A null clip gives length 0.
    EXPECT_FLOAT_EQ(manager->PlayVoice(std::shared_ptr<sg::AudioClip>(), 1), 0);
}

}  // namespace
}  // namespace slidegate::audiotest
