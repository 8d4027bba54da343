// The desktop sound device, on SDL's silent "dummy" driver: voices start, pause, stop and end,
// and wait for the device when started before it opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "app/audio/SdlMixerBackend.h"
#include "engine/audio/AudioClip.h"

using namespace slidegate;

namespace {

// The tests work one backend through voice ids: Start hands out an id, the other calls take it,
// and 0 means that no voice was started. They cover a device that is open, one that opens after
// voices were started, and one that fails to open. Tone supplies the sound without any file, a
// ramp that climbs by 50 a frame and drops back to 0 every 200 frames (frame 199 is 9950, frame
// 200 is 0), well within 16 bits.
std::shared_ptr<const sg::AudioClip> Tone(int frames) {
    sg::Samples samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(i % 200 * 50);
    return std::make_shared<sg::AudioClip>("tone", "", 1, 22050, std::move(samples));
}

struct SdlMixerBackendTest : ::testing::Test {
    // The last argument overwrites the variable, which undoes the bad driver name that one of the
    // tests leaves in this process's environment.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

}  // namespace

TEST_F(SdlMixerBackendTest, AVoicePlaysPausesResumesAndStops) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.Open()) << backend.Error();
    const sg::VoiceId voice = backend.Start(Tone(22050 * 5), {0.5f, 1, false});
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Pause(voice);
    // A paused voice reports the same as a stopped one; that Resume brings it back is what tells
    // them apart.
    EXPECT_FALSE(backend.IsPlaying(voice));
    backend.Resume(voice);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    backend.Stop(voice);  // an id it no longer knows is ignored
    EXPECT_FALSE(backend.IsPlaying(12345));
}

TEST_F(SdlMixerBackendTest, TwoVoicesOfOneClipAreToldApart) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.Open()) << backend.Error();
    auto clip = Tone(22050 * 5);
    const sg::VoiceId a = backend.Start(clip, {1, 1, false});
    const sg::VoiceId b = backend.Start(clip, {1, 1, true});
    ASSERT_NE(a, b);
    backend.Stop(a);
    EXPECT_FALSE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b));
}

TEST_F(SdlMixerBackendTest, AnEmptyClipStartsNothing) {
    SdlMixerBackend backend;
    ASSERT_TRUE(backend.Open()) << backend.Error();
    EXPECT_EQ(
        backend.Start(std::make_shared<sg::AudioClip>("empty", "", 1, 22050, sg::Samples{}), {}),
        0u);
    EXPECT_EQ(backend.Start(nullptr, {}), 0u);
}

TEST_F(SdlMixerBackendTest, VoicesStartedBeforeTheDeviceOpensSoundOnceItIs) {
    SdlMixerBackend backend;
    auto clip = Tone(22050 * 5);
    // The three voices wait in different states, playing, paused and stopped, and Open has to
    // carry each state over to the device.
    const sg::VoiceId music = backend.Start(clip, {0.5f, 1, true});
    const sg::VoiceId paused = backend.Start(clip, {1, 1, false});
    const sg::VoiceId stopped = backend.Start(clip, {1, 1, false});
    ASSERT_NE(music, 0u);
    backend.Pause(paused);
    backend.Stop(stopped);
    // A waiting voice already counts as playing although Opened() is still false, so a caller need
    // not ask about the device first.
    EXPECT_TRUE(backend.IsPlaying(music));
    EXPECT_FALSE(backend.IsPlaying(paused));
    EXPECT_FALSE(backend.IsPlaying(stopped));
    EXPECT_FALSE(backend.Opened());

    ASSERT_TRUE(backend.Open()) << backend.Error();
    EXPECT_TRUE(backend.IsPlaying(music));
    EXPECT_FALSE(backend.IsPlaying(paused));
    EXPECT_FALSE(backend.IsPlaying(stopped));
    backend.Resume(paused);
    EXPECT_TRUE(backend.IsPlaying(paused));
    backend.Stop(music);
    EXPECT_FALSE(backend.IsPlaying(music));
}

TEST_F(SdlMixerBackendTest, WithoutADeviceWaitingVoicesAreDroppedAndNoneStarts) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlMixerBackend backend;
    const sg::VoiceId waiting = backend.Start(Tone(22050), {1, 1, true});
    EXPECT_FALSE(backend.Open());
    EXPECT_FALSE(backend.Error().empty());
    // A failed Open also changes what Start does: before it, a voice got an id and waited; after
    // it, Start returns 0.
    EXPECT_FALSE(backend.IsPlaying(waiting));
    EXPECT_EQ(backend.Start(Tone(22050), {}), 0u);
}
