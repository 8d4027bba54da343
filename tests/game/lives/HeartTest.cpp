// Heart: one icon of the heart bar, its five states and their animations.
#include "game/lives/Heart.h"

#include "LivesFixture.h"
#include "engine/asset/Assets.h"
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonData.h"

using namespace slidegate;
using slidegate::livestest::LivesFixture;

namespace {

// Drives a Heart on a node with a loaded skeleton and checks which animation track plays after
// SetState. The set-up adds the node to the launched engine's scene, and the tests step virtual
// frames so that a one-shot animation can run out and the heart can settle. Playing() reduces the
// three tracks to one answer, so a leftover animation on a second track turns the result into
// null. Teardown clears the asset cache before the base fixture drops the engine.
struct HeartTest : LivesFixture {
    Heart* heart = nullptr;
    sg::SkeletonAnimation* anim = nullptr;

    void SetUp() override {
        LivesFixture::SetUp();
        sg::Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        sg::RegisterSkeletonLoader();
        auto node = sg::Node::Create("Heart");
        anim = node->AddComponent<sg::SkeletonAnimation>();
        anim->skeletonData = sg::Assets::Load<sg::SkeletonData>("Skeletons/heart");
        // A fatal failure here leaves SetUp early, and GoogleTest then skips the test body, so no
        // test runs with a null heart.
        ASSERT_NE(anim->skeletonData, nullptr);
        heart = node->AddComponent<Heart>();
        heart->anim = anim;
        engine->activeScene().AddRoot(std::move(node));
    }
    void TearDown() override {
        sg::Assets::ClearCache();
        LivesFixture::TearDown();
    }

    /// The only track playing, or nullptr when more or none play.
    const sg::TrackEntry* Playing() {
        const sg::TrackEntry* only = nullptr;
        for (int track = 0; track < 3; ++track) {
            if (const sg::TrackEntry* entry = anim->GetCurrent(track)) {
                // A second busy track gives null, so ASSERT_NE on the result also proves that the
                // state plays alone.
                if (only) return nullptr;
                only = entry;
            }
        }
        return only;
    }
};

}  // namespace

TEST_F(HeartTest, EachStatePlaysItsAnimationAloneOnItsTrack) {
    struct Case {
        HeartState from, to;
        int track;
        const char* name;
        bool loop;
    } cases[] = {
        {HeartState::Empty, HeartState::Full, 0, "idle1", true},
        {HeartState::Full, HeartState::Empty, 0, "idle2", true},
        {HeartState::Full, HeartState::Locked, 0, "idle3", true},
        {HeartState::Empty, HeartState::Heal, 1, "heal", false},
        {HeartState::Full, HeartState::Break, 1, "break", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heart->SetState(c.from);
        // The reset count is cumulative, so it is read after the from-state is set; the +1 below
        // then belongs to the second SetState.
        const int poses = anim->poseResets();
        heart->SetState(c.to);
        const sg::TrackEntry* entry = Playing();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->trackIndex, c.track);
        EXPECT_EQ(entry->animationName, c.name);
        EXPECT_EQ(entry->loop, c.loop);
        EXPECT_EQ(anim->poseResets(), poses + 1);
        EXPECT_EQ(heart->currentState, c.to);
    }
}

TEST_F(HeartTest, BreakPlaysOnceThenSettlesEmptyAndARepeatedBreakDoesNothing) {
    heart->SetState(HeartState::Break);
    const sg::TrackEntry* breaking = anim->GetCurrent(1);
    ASSERT_NE(breaking, nullptr);
    Frames(12);
    // Twelve frames are 0.2 s into the break. A restart would replace the entry or set its time
    // back, and the two checks below catch either.
    const float into = breaking->trackTime;
    heart->SetState(HeartState::Break);
    EXPECT_EQ(anim->GetCurrent(1), breaking);
    EXPECT_FLOAT_EQ(breaking->trackTime, into);

    Seconds(0.5);
    EXPECT_EQ(heart->currentState, HeartState::Empty);
    const sg::TrackEntry* idle = Playing();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->animationName, "idle2");
    EXPECT_TRUE(idle->loop);
}

TEST_F(HeartTest, HealSettlesFull) {
    heart->SetState(HeartState::Empty);
    heart->SetState(HeartState::Heal);
    Seconds(0.6);
    EXPECT_EQ(heart->currentState, HeartState::Full);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->animationName, "idle1");
}

TEST_F(HeartTest, ANewStateReplacesARunningBreakAtOnce) {
    heart->SetState(HeartState::Break);
    // The break is still running here, as it is after 12 frames in the test above. The full second
    // that follows outlasts it, so a late settling into Empty would show.
    Frames(10);
    heart->SetState(HeartState::Locked);
    Seconds(1);
    EXPECT_EQ(heart->currentState, HeartState::Locked);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->animationName, "idle3");
}

TEST_F(HeartTest, TheStateAlreadyShownIsIgnored) {
    heart->SetState(HeartState::Full);
    // A fresh heart already counts as Full although no track plays yet, so the call ends before
    // any pose reset.
    EXPECT_EQ(anim->GetCurrent(0), nullptr);
    EXPECT_EQ(anim->poseResets(), 0);
}
