// Effects: the rate limit in game time, delays, loops, random picks, missing clips, the cues.
#include "tests/game/audio/AudioFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace slidegate::audiotest {
namespace {

// Checks how an effect gets from a request to a recorded voice: by name under a rate limit in game
// time, as a given clip without that limit, after a delay, or as a loop on the effects player.
// SetUp starts the manager and then clears the events, so the expected lists hold only what the
// test caused. The backend is not cleared and still holds the voice of the music. Tests step
// frames to pass game time, then compare voices, volumes and events.
struct EffectsTest : AudioFixture {
    AudioManager* manager = nullptr;
    void SetUp() override {
        AudioFixture::SetUp();
        manager = StartManager();
        events.clear();
    }
};

TEST_F(EffectsTest, TheSameEffectWithinHalfASecondPlaysOnce) {
    manager->ClickButton();
    RunFor(0.4);
    manager->ClickButton();
    EXPECT_EQ(backend.StartCount("Button"), 1);
    RunFor(0.2);  // 0.6 s after the first
    // The click dropped at 0.4 s did not restart the window: this one comes only 0.2 s after it
    // and still plays.
    manager->ClickButton();
    EXPECT_EQ(backend.StartCount("Button"), 2);
    EXPECT_EQ(Count("sfx", "Button"), 2);
}

// The limit is kept for each name, so four different names in one instant do not hold each other
// back.
TEST_F(EffectsTest, DifferentEffectsAtTheSameInstantAllPlay) {
    manager->ClickButton();
    manager->Freeze();
    manager->Faild();
    manager->PlaySfx("confetti");
    EXPECT_EQ(
        events,
        (std::vector<TraceEvent>{
            {"sfx", "Button"}, {"sfx", "freeze"}, {"sfx", "move_fail"}, {"sfx", "confetti"}}));
    for (const char* clip : {"Button", "freeze", "move_fail", "confetti"})
        EXPECT_EQ(backend.StartCount(clip), 1) << clip;
}

TEST_F(EffectsTest, EffectsPlayOnceOverEachOtherAtTheEffectsVolume) {
    AudioManager::SetSfxVolume(0.5f);
    // On its own this would sound at 0.5 * 0.5 = 0.25; the next effect, at scale 1, sets the
    // shared player to 0.5 and lifts this voice with it.
    manager->PlaySfx("Button", 0.5f);
    manager->PlaySfx("freeze");
    ASSERT_EQ(Started("Button").size(), 1u);
    ASSERT_EQ(Started("freeze").size(), 1u);
    // The player's volume follows the latest effect; an earlier one-shot follows it too.
    EXPECT_FLOAT_EQ(manager->sfxSource()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(Started("freeze")[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(Started("Button")[0].volume, 0.5f);
    EXPECT_FALSE(Started("Button")[0].loop);
    // No frame has run since the start, so the short clip is still sounding.
    EXPECT_TRUE(backend.IsPlaying(Started("Button")[0].id));
}

TEST_F(EffectsTest, WithEffectsOffTheyStillRunSilently) {
    AudioManager::ChangeSFXSound(false);
    manager->ClickButton();
    ASSERT_EQ(Started("Button").size(), 1u);
    // Switching effects off sets their volume to 0 and does not block the request, so the voice
    // and the trace event are still there.
    EXPECT_FLOAT_EQ(Started("Button")[0].volume, 0);
    EXPECT_EQ(Count("sfx", "Button"), 1);
}

TEST_F(EffectsTest, ADelayedLoopStartsAfterItsDelayOfGameTime) {
    // Not a one-shot but a loop, so the clip is set on the player itself. The checks at 0.2 s and
    // 0.3 s lie either side of the 0.25 s delay.
    manager->PlaySfx("confetti", 1, false, true, 0.25f);
    RunFor(0.2);
    EXPECT_EQ(backend.StartCount("confetti"), 0);
    RunFor(0.1);
    ASSERT_EQ(backend.StartCount("confetti"), 1);
    EXPECT_TRUE(manager->sfxSource()->loop);
    EXPECT_EQ(manager->sfxSource()->clip()->name(), "confetti");
    RunFor(2);
    // The clip lasts 0.05 s, so only looping keeps it playing two seconds later.
    EXPECT_TRUE(manager->sfxSource()->isPlaying());
    manager->StopSfx();
    EXPECT_FALSE(manager->sfxSource()->isPlaying());
}

TEST_F(EffectsTest, AtTimeScaleZeroDelaysWaitAndTheRateLimitClockStands) {
    sg::Time::SetTimeScale(0);
    manager->PlaySfx("confetti", 1, true, false, 0.5f);
    manager->ClickButton();
    // 120 frames go by but no game time, so neither the delay nor the rate limit moves.
    RunFor(2);
    manager->ClickButton();  // no game time has passed since the first
    EXPECT_EQ(backend.StartCount("confetti"), 0);
    EXPECT_EQ(backend.StartCount("Button"), 1);

    sg::Time::SetTimeScale(1);
    // The 0.5 s delay begins to run only now: 0.4 s is too early, and 0.6 s is past it.
    RunFor(0.4);
    EXPECT_EQ(backend.StartCount("confetti"), 0);
    RunFor(0.2);
    EXPECT_EQ(backend.StartCount("confetti"), 1);
    manager->ClickButton();
    EXPECT_EQ(backend.StartCount("Button"), 2);
}

TEST_F(EffectsTest, AMissingClipLogsOnceAndPlaysNothing) {
    manager->PlaySfx("nope");
    // One second apart, so it is not the rate limit that keeps the second request quiet.
    RunFor(1);
    manager->PlaySfx("nope");
    EXPECT_EQ(log.Count("audioclip not found Sounds/Sfx/nope", sg::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("audioclip not found"), 1);
    EXPECT_EQ(backend.StartCount("nope"), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(manager->GetLength("nope"), 0);
}

TEST_F(EffectsTest, AnUpgradeWaitingToStartOnlyMovesTheCameraForASecondRequest) {
    int cameraMoves = 0;
    auto moveCamera = [&cameraMoves] { ++cameraMoves; };
    manager->PlaySfx("upgrade", 1, true, false, 1, moveCamera);
    // The callback runs with the request, not when the delayed sound starts.
    EXPECT_EQ(cameraMoves, 1);
    RunFor(0.6);
    // At 0.6 s the first request is still waiting, so this one runs its callback and starts no
    // sound of its own. At 1.1 s the first has started, and at 1.7 s a new request plays normally.
    manager->PlaySfx("upgrade", 1, true, false, 0, moveCamera);
    EXPECT_EQ(cameraMoves, 2);
    EXPECT_EQ(backend.StartCount("upgrade"), 0);
    RunFor(0.5);
    EXPECT_EQ(backend.StartCount("upgrade"), 1);
    RunFor(0.6);
    manager->PlaySfx("upgrade");
    EXPECT_EQ(backend.StartCount("upgrade"), 2);
}

TEST_F(EffectsTest, RandomPicksComeFromTheListAndAnEmptyListPlaysNothing) {
    // A fixed seed makes the picks the same on every run.
    sg::Random::Seed(7);
    const std::vector<std::string> names{"Button", "freeze", "move_fail"};
    for (int i = 0; i < 30; ++i) {
        manager->PlaySfx(names);
        // Lets the rate limit run out, so that picking the same name twice in a row still plays;
        // otherwise the total below would fall short of 31.
        RunFor(0.5);
    }
    for (const auto& name : names)
        EXPECT_GT(backend.StartCount(name), 0) << name;
    EXPECT_EQ(backend.voices().size(), 31u);  // the music, then one effect each time

    const auto confetti = sg::LoadAudioClip("Sounds/Sfx/confetti");
    const auto spring = sg::LoadAudioClip("Sounds/Sfx/spring");
    for (int i = 0; i < 20; ++i)
        manager->PlaySfx({confetti, spring});  // no rate limit for given clips
    EXPECT_EQ(backend.StartCount("confetti") + backend.StartCount("spring"), 20);
    EXPECT_GT(backend.StartCount("confetti"), 0);
    EXPECT_GT(backend.StartCount("spring"), 0);

    manager->PlaySfx(std::vector<std::string>{});
    manager->PlaySfx(std::vector<std::shared_ptr<sg::AudioClip>>{});
    // The 31 voices from before plus 20 given clips; the two empty lists add none.
    EXPECT_EQ(backend.voices().size(), 51u);
}

TEST_F(EffectsTest, AGivenClipPlaysAtTheEffectsVolumeTimesItsScale) {
    AudioManager::SetSfxVolume(0.5f);
    manager->PlaySfx(sg::LoadAudioClip("Sounds/Sfx/confetti"), 0.5f);
    EXPECT_FLOAT_EQ(Started("confetti")[0].volume, 0.25f);  // the player itself is at 1
    EXPECT_EQ(events, (std::vector<TraceEvent>{{"sfx", "confetti"}}));
}

TEST_F(EffectsTest, TheBoardsCuesPlayTheirSequencesWhateverTheEffectsSwitch) {
    // The switch silences named effects only: the cues below still start at volume 1.
    AudioManager::ChangeSFXSound(false);
    manager->PushEntity();
    manager->Moving();
    manager->PushSpring();
    // Cues are traced as "feedback" under the name of their sequence, not that of the clip.
    EXPECT_EQ(events,
              (std::vector<TraceEvent>{
                  {"feedback", "mBlock"}, {"feedback", "mMoving"}, {"feedback", "mSpring"}}));
    for (const char* clip : {"block_push", "swipe", "spring"}) {
        SCOPED_TRACE(clip);
        ASSERT_EQ(Started(clip).size(), 1u);
        EXPECT_FLOAT_EQ(Started(clip)[0].volume, 1);
    }
}

TEST_F(EffectsTest, TheOtherNamedSoundsPlayTheirEffects) {
    manager->BackButton();
    manager->ShowPopup();
    manager->PlayButtonTapSfx();
    EXPECT_EQ(events, (std::vector<TraceEvent>{
                          {"sfx", "back"}, {"sfx", "popup_show"}, {"sfx", "sfx_button_tap"}}));
}

}  // namespace
}  // namespace slidegate::audiotest
