// Playing skeleton animations: completion, loops, events, time scale, skins and errors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace sg;

namespace {

// At 60 frames a second: "idle" is 30 frames, "hit" 15 with events on frames 6 and 12.
std::shared_ptr<SkeletonData> TestData() {
    // The events of "hit" are listed out of time order, the one at 0.2 s before the one at 0.1 s,
    // so a test can tell that playback sorts them by time.
    return std::make_shared<SkeletonData>(
        "test", std::vector<std::string>{"default", "red"},
        std::vector<AnimationData>{
            {"idle", 0.5f, {}},
            {"hit", 0.25f, {{0.2f, {"spark", "", 2, 0}}, {0.1f, {"flash", "white", 1, 0.5f}}}},
        });
}

struct SkeletonAnimationTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    SkeletonAnimation* skeleton = nullptr;
    // "name@frame" of every event heard.
    std::vector<std::string> heard;

    void SetUp() override {
        // The scene's node owns the component; this pointer just refers to it. The component is
        // added to a node already in the scene, so its data is set after it has been added.
        skeleton = engine.activeScene().CreateRoot("door")->AddComponent<SkeletonAnimation>();
        skeleton->skeletonData = TestData();
        skeleton->AddEventListener([this](TrackEntry&, const SkeletonEvent& e) {
            // Noting the engine's frame count ties each event to the frame it fired on, so
            // expected frames count from the start of the test and not from the start of the
            // animation.
            heard.push_back(e.name + "@" + std::to_string(engine.time().frameCount));
        });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60);
    }
    // Counts the Complete calls of an entry.
    static void CountCompletes(TrackEntry* entry, int& completes) {
        // ASSERT leaves just this helper, not the test that called it, and keeps a null entry from
        // being used on the next line.
        ASSERT_NE(entry, nullptr);
        // The counter is held by reference, so it must live as long as the entry can still
        // complete.
        entry->Complete = [&completes](TrackEntry&) { ++completes; };
    }
};

}  // namespace

TEST_F(SkeletonAnimationTest, AOneShotCompletesOnceAtItsDurationAndHoldsItsLastFrame) {
    TrackEntry* entry = skeleton->SetAnimation(0, "hit", false);
    int completes = 0;
    CountCompletes(entry, completes);
    EXPECT_EQ(entry->animationName, "hit");
    EXPECT_EQ(entry->trackIndex, 0);
    EXPECT_FLOAT_EQ(entry->duration, 0.25f);
    EXPECT_TRUE(skeleton->IsPlayingOneShot());

    // 14 frames come to about 0.233 s, short of the 0.25 s duration. The 15th reaches it.
    Frames(14);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(skeleton->IsPlayingOneShot());
    Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_FALSE(skeleton->IsPlayingOneShot());

    Frames(60);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(skeleton->GetCurrent(0), entry);
    // The time stops at the duration, and the finished entry stays current on its track until
    // something replaces or clears it.
    EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
}

// With nothing left to advance a skeleton sleeps out of the frame; a new animation wakes it
// and it plays from the next frame as before.
TEST_F(SkeletonAnimationTest, AnIdleSkeletonSleepsUntilAnAnimationIsSet) {
    // The skeleton needs one frame to find that it has nothing to advance.
    Frames(1);
    EXPECT_TRUE(skeleton->IsAsleep());
    TrackEntry* entry = skeleton->SetAnimation(0, "hit", false);
    // Setting an animation wakes it at once, before any frame runs, so the very next frame already
    // counts.
    EXPECT_FALSE(skeleton->IsAsleep());
    Frames(1);
    EXPECT_FLOAT_EQ(entry->trackTime, 1.0f / 60);
    Frames(14);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_FALSE(skeleton->IsAsleep());  // it finds out on its next frame
    Frames(1);
    EXPECT_TRUE(skeleton->IsAsleep());
    // Track 0 still holds its finished entry. A new animation on another track must wake the
    // skeleton as well.
    entry = skeleton->SetAnimation(1, "idle", true);
    Frames(3);
    EXPECT_FLOAT_EQ(entry->trackTime, 3.0f / 60);
    // Set after frame 1, "hit" fired on its 6th and 12th frames, as it does set at once.
    EXPECT_EQ(heard, (std::vector<std::string>{"flash@7", "spark@13"}));
}

TEST_F(SkeletonAnimationTest, ALoopCompletesAtTheEndOfEveryLoopAndWraps) {
    TrackEntry* entry = skeleton->SetAnimation(0, "idle", true);
    int completes = 0;
    CountCompletes(entry, completes);
    EXPECT_FALSE(skeleton->IsPlayingOneShot());
    Frames(30);
    EXPECT_EQ(completes, 1);
    Frames(30);
    EXPECT_EQ(completes, 2);
    Frames(10);
    EXPECT_EQ(completes, 2);
    // 70 frames less two loops of 30 leave 10 frames, about 0.167 s. The tolerance takes up the
    // rounding of 70 added steps.
    EXPECT_NEAR(entry->trackTime, 10.0 / 60, 1e-4);
    // Complete is called at the end of each loop, but a looping entry never counts as complete
    // itself.
    EXPECT_FALSE(entry->IsComplete());
}

TEST_F(SkeletonAnimationTest, EventsFireOnceAtTheirTimeInTimeOrderWithTheirValues) {
    std::vector<SkeletonEvent> events;
    skeleton->AddEventListener([&](TrackEntry& entry, const SkeletonEvent& e) {
        EXPECT_EQ(entry.animationName, "hit");
        events.push_back(e);
    });
    skeleton->SetAnimation(0, "hit", false);
    // Runs far past the end at frame 15, so an event that fired again while the last frame is held
    // would show up.
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"flash@6", "spark@12"}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].stringValue, "white");
    EXPECT_EQ(events[0].intValue, 1);
    EXPECT_FLOAT_EQ(events[0].floatValue, 0.5f);
    EXPECT_EQ(events[1].intValue, 2);
}

TEST_F(SkeletonAnimationTest, ALoopFiresItsEventsAgainInEveryLoop) {
    skeleton->SetAnimation(0, "hit", true);
    Frames(30);
    // The second loop begins after frame 15, so the events return at 15 + 6 = 21 and 15 + 12 = 27.
    EXPECT_EQ(heard, (std::vector<std::string>{"flash@6", "spark@12", "flash@21", "spark@27"}));
}

TEST_F(SkeletonAnimationTest, ARemovedListenerHearsNothingMore) {
    int calls = 0;
    int id = skeleton->AddEventListener([&](TrackEntry&, const SkeletonEvent&) { ++calls; });
    skeleton->SetAnimation(0, "hit", false);
    // Stops right after the flash on frame 6, before the spark on frame 12. The removed listener
    // thus heard one event, while the fixture's own goes on and hears both.
    Frames(6);
    skeleton->RemoveEventListener(id);
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SkeletonAnimationTest, TimeScaleSetsThePaceAndZeroStandsStill) {
    struct Case {
        float skeletonScale;
        double gameScale;
        int framesToComplete;  // 0: never
    };
    // The duration is 15 frames at normal pace. At double speed it takes 7.5, so it ends on the
    // 8th frame, and at half game speed it takes 30. With either scale at zero the time does not
    // move.
    const Case cases[] = {{1, 1, 15}, {2, 1, 8}, {1, 0.5, 30}, {0, 1, 0}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skeleton x" + std::to_string(c.skeletonScale) + ", game x" +
                     std::to_string(c.gameScale));
        skeleton->timeScale = c.skeletonScale;
        Time::SetTimeScale(c.gameScale);
        heard.clear();
        // Each case replaces the entry of the one before, so it starts again from time 0.
        TrackEntry* entry = skeleton->SetAnimation(0, "hit", false);
        int frames = 0;
        // The cap ends the loop for the cases that stand still, and is far above the 30 frames of
        // the slowest case that completes.
        while (!entry->IsComplete() && frames < 120) {
            Frames(1);
            ++frames;
        }
        if (c.framesToComplete == 0) {
            EXPECT_FALSE(entry->IsComplete());
            EXPECT_EQ(entry->trackTime, 0);
            EXPECT_TRUE(heard.empty());
        } else {
            EXPECT_EQ(frames, c.framesToComplete);
        }
    }
}

TEST_F(SkeletonAnimationTest, UnknownAnimationsAndBadTracksAreLoggedAndLeaveTheTrackAlone) {
    struct Case {
        int track;
        const char* name;
        const char* error;
    };
    const Case cases[] = {{0, "fly", "Animation not found: fly"},
                          {-1, "idle", "Bad animation track -1"}};
    TrackEntry* playing = skeleton->SetAnimation(0, "idle", true);
    for (const Case& c : cases) {
        LogCapture log;
        // A refused call returns null, so callers must check before using the entry. It must not
        // disturb the loop already on track 0, even when that was the track asked for.
        EXPECT_EQ(skeleton->SetAnimation(c.track, c.name, false), nullptr) << c.name;
        EXPECT_EQ(log.Count(c.error, LogLevel::Error), 1) << c.name;
        EXPECT_EQ(skeleton->GetCurrent(0), playing);
    }
}

TEST_F(SkeletonAnimationTest, AnUnknownSkinIsLoggedAndTheSkinStays) {
    EXPECT_EQ(skeleton->skinName(), "");
    EXPECT_TRUE(skeleton->SetSkin("red"));
    LogCapture log;
    EXPECT_FALSE(skeleton->SetSkin("plaid"));
    EXPECT_EQ(log.Count("Skin not found: plaid", LogLevel::Error), 1);
    // A refused skin leaves the last good one in place and does not fall back to none.
    EXPECT_EQ(skeleton->skinName(), "red");
}

TEST_F(SkeletonAnimationTest, TheInitialSkinIsAppliedOnAwake) {
    // Built outside any scene, so the component has not woken yet and its data and skin name can
    // be set first.
    auto node = Node::Create("spike");
    auto* spike = node->AddComponent<SkeletonAnimation>();
    spike->skeletonData = TestData();
    spike->initialSkinName = "red";
    EXPECT_EQ(spike->skinName(), "");
    // Joining the scene wakes the component, which then applies the initial skin. The node moves
    // into the scene, and the component pointer stays good.
    engine.activeScene().AddRoot(std::move(node));
    EXPECT_EQ(spike->skinName(), "red");
}

TEST_F(SkeletonAnimationTest, WithoutDataNothingPlaysAndTheCallerIsTold) {
    skeleton->skeletonData = nullptr;
    LogCapture log;
    EXPECT_EQ(skeleton->SetAnimation(0, "idle", true), nullptr);
    EXPECT_FALSE(skeleton->SetSkin("red"));
    // Both refused calls log the same message, with the node's name in it, hence a count of 2.
    EXPECT_EQ(log.Count("No skeleton data on door", LogLevel::Error), 2);
    // Frames must also pass without data: there is nothing to advance and nothing may be read from
    // it.
    Frames(2);
    EXPECT_FALSE(skeleton->IsPlayingOneShot());
}

TEST_F(SkeletonAnimationTest, ClearingTracksStopsWhatPlayedThere) {
    int completes = 0;
    CountCompletes(skeleton->SetAnimation(0, "hit", false), completes);
    CountCompletes(skeleton->SetAnimation(1, "hit", false), completes);
    CountCompletes(skeleton->SetAnimation(2, "idle", true), completes);
    // Clears one track and leaves its neighbours playing.
    skeleton->ClearTrack(1);
    EXPECT_EQ(skeleton->GetCurrent(1), nullptr);
    EXPECT_NE(skeleton->GetCurrent(0), nullptr);

    skeleton->ClearTracks();
    for (int track : {0, 1, 2})
        EXPECT_EQ(skeleton->GetCurrent(track), nullptr);
    EXPECT_FALSE(skeleton->IsPlayingOneShot());
    Frames(60);
    // Clearing is not completing: no Complete call is made, either at once or in the frames that
    // would have reached the end.
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SkeletonAnimationTest, ReplacingAnAnimationStartsTheNewOneFromItsStart) {
    skeleton->SetAnimation(0, "hit", false);
    // Ten frames are past the flash on frame 6 but short of the spark on frame 12. Replacing the
    // entry now means that the spark never fires.
    Frames(10);
    TrackEntry* next = skeleton->SetAnimation(0, "idle", false);
    EXPECT_EQ(skeleton->GetCurrent(0), next);
    EXPECT_EQ(next->trackTime, 0);
    Frames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"flash@6"}));
}

TEST_F(SkeletonAnimationTest, CallbacksMaySetAndClearTracksOfTheirOwnSkeleton) {
    // The one-shot on track 0 chains into a loop on track 0 and starts track 1; the first
    // event of the loop clears everything.
    TrackEntry* hit = skeleton->SetAnimation(0, "hit", false);
    TrackEntry* looped = nullptr;
    TrackEntry* started = nullptr;
    // Runs inside the skeleton's own update on frame 15 and replaces the very entry whose callback
    // is running, so the update must not go on using the old entry as if it were still on the
    // track.
    hit->Complete = [&](TrackEntry&) {
        looped = skeleton->SetAnimation(0, "hit", true);
        started = skeleton->SetAnimation(1, "idle", true);
    };
    Frames(15);
    ASSERT_NE(looped, nullptr);
    EXPECT_EQ(skeleton->GetCurrent(0), looped);
    // Entries set inside a callback start on the next frame.
    EXPECT_EQ(looped->trackTime, 0);
    EXPECT_EQ(started->trackTime, 0);

    // Added after the fixture's listener, which therefore still notes "flash@21" before the tracks
    // are cleared.
    skeleton->AddEventListener([&](TrackEntry&, const SkeletonEvent&) { skeleton->ClearTracks(); });
    // The loop's first event is due on frame 15 + 6 = 21. Its spark on frame 27 never comes,
    // because the tracks are empty by then.
    Frames(30);
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->GetCurrent(1), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"flash@6", "spark@12", "flash@21"}));
}

TEST_F(SkeletonAnimationTest, SetAnimationIsTracedWhenASinkListens) {
    std::vector<Json> traced;
    Trace::SetSink([&](std::string_view ev, const Json& fields) {
        // Other kinds of trace may pass through the same sink, so just the animation ones are
        // kept.
        if (ev == "anim") traced.push_back(fields);
    });
    skeleton->SetAnimation(1, "idle", true);
    // The sink refers to a local list, so it must be taken away before the test ends.
    Trace::ClearSink();
    ASSERT_EQ(traced.size(), 1u);
    const Json expected = {{"node", "door"},
                           {"track", 1},
                           {"name", "idle"},
                           {"loop", true},
                           {"skin", skeleton->skinName()}};
    EXPECT_EQ(traced[0], expected);
}

TEST_F(SkeletonAnimationTest, SetupPoseResetsAreCounted) {
    skeleton->SetToSetupPose();
    skeleton->SetSlotsToSetupPose();
    // Both kinds of reset add to the same count.
    EXPECT_EQ(skeleton->poseResets(), 2);
}
