// HammerInputHandler: while the hammer is armed a tap strikes a block off the board; anything
// else is a miss and the hammer stays armed.
#include "game/board/HammerInputHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/board/Block.h"
#include "tests/game/GameSceneFixture.h"

using namespace slidegate;
using slidegate::scenetest::GameSceneFixture;

namespace {

struct HammerInputHandlerTest : GameSceneFixture {
    // Reads the own active flag of the piece's "SquareBlock" child, so it tells whether the
    // highlight is switched on, separately from whether the piece itself is active.
    bool Highlighted(const std::string& block) {
        return Piece(block)->Find("SquareBlock")->activeSelf();
    }
    // The manager's list loses a block at the tap, so this count can reach 0 while the state is
    // still Hammer.
    int BlocksLeft() { return static_cast<int>(Manager()->lsBlock->size()); }
};

}  // namespace

TEST_F(HammerInputHandlerTest, ArmingSpendsOneThunderShowsTheHighlightsAndHaltsPlay) {
    Play("hammer");
    EXPECT_EQ(Record().thunder, 1);
    ASSERT_TRUE(HammerInputHandler::ArmHammer());
    EXPECT_EQ(Record().thunder, 0);
    EXPECT_EQ(State(), GameStates::Hammer);
    // The touch gate is closed while armed, yet the taps in the later tests still reach the
    // hammer.
    EXPECT_FALSE(GameManager::Instance()->isTouch);
    EXPECT_TRUE(Highlighted("r@3,1"));
    EXPECT_TRUE(Highlighted("g@3,2"));
    EXPECT_TRUE(GameManager::Instance()->SquareHammer->activeSelf());
}

TEST_F(HammerInputHandlerTest, WithNoThunderLeftArmingChangesNothing) {
    Play("hammer", [](UserData& user) { user.thunder = 0; });
    EXPECT_FALSE(HammerInputHandler::ArmHammer());
    EXPECT_EQ(State(), GameStates::Start);
    EXPECT_FALSE(Highlighted("r@3,1"));
}

TEST_F(HammerInputHandlerTest, ATapOnAnythingButABlockMissesAndStaysArmed) {
    Play("hammer");
    HammerInputHandler::ArmHammer();
    struct Case {
        const char* what;
        int col, row;
    } cases[] = {{"wall", 0, 1}, {"spring", 5, 1}, {"swiped block", 1, 1}, {"empty floor", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case keeps the count at 1; one shared by the loop would add up
        // the earlier misses.
        sg::LogCapture log;
        TapCell(c.col, c.row);
        EXPECT_EQ(log.Count("Hammer click miss", sg::LogLevel::Info), 1);
        EXPECT_EQ(State(), GameStates::Hammer);
        EXPECT_EQ(BlocksLeft(), 2);
        EXPECT_TRUE(Highlighted("r@3,1"));
    }
}

TEST_F(HammerInputHandlerTest, WithoutTheHammerArmedATapDoesNothing) {
    Play("hammer");
    sg::LogCapture log;
    TapCell(3, 1);
    // No entry at all, so an unarmed tap is not even logged as a miss.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(BlocksLeft(), 2);
    EXPECT_TRUE(Piece("r@3,1")->activeSelf());
}

TEST_F(HammerInputHandlerTest, StrikingTheLastBlockRunsWhenTheStrikeEndsAndWinsHalfASecondLater) {
    Play("hammer_one");
    HammerInputHandler::ArmHammer();
    // Counts how often OnActiveButton fires; the strike's end must raise it once, not once at the
    // tap and again later.
    int buttonsBack = 0;
    GameManager::Instance()->OnActiveButton.Add([&] { ++buttonsBack; });
    sg::LogCapture log;
    TapCell(3, 1);
    EXPECT_EQ(log.Count("Hammer hit block: r@3,1", sg::LogLevel::Info), 1);
    // Removed from the list at the tap, before the strike ends.
    EXPECT_EQ(BlocksLeft(), 0);
    EXPECT_FALSE(Piece("r@3,1")->activeSelf());
    EXPECT_FALSE(Highlighted("r@3,1"));
    EXPECT_FALSE(GameManager::Instance()->SquareHammer->activeSelf());
    // Only the hammer's node is hidden at the tap. The state stays Hammer until the strike has run
    // its time.
    EXPECT_EQ(State(), GameStates::Hammer);

    // The tap's two frames are already part of the 0.6 s strike.
    const int striking = 2 + FramesUntil([&] { return State() != GameStates::Hammer; });
    EXPECT_EQ(State(), GameStates::Run);
    // At 60 frames a second 0.6 s is 36 frames: the tap's 2 plus about 34 counted here. One frame
    // of slack absorbs rounding of the summed frame times.
    EXPECT_NEAR(striking, 36, 1);
    EXPECT_EQ(buttonsBack, 1);
    const int waiting = FramesUntil([&] { return State() != GameStates::Run; });
    EXPECT_EQ(State(), GameStates::End);
    // The win delay starts when the strike ends: 0.5 s is 30 frames spent in Run before End.
    EXPECT_NEAR(waiting, 30, 1);
}

TEST_F(HammerInputHandlerTest, ASecondTapDuringTheStrikeStrikesASecondBlockForOneThunder) {
    Play("hammer");
    HammerInputHandler::ArmHammer();
    sg::LogCapture log;
    TapCell(3, 1);
    // The first tap takes two frames of a strike of about 36, so this one lands while the state is
    // still Hammer. Arming paid for both: thunder went from 1 to 0 and is not charged again.
    TapCell(3, 2);
    EXPECT_EQ(log.Count("Hammer hit block: ", sg::LogLevel::Info), 2);
    EXPECT_FALSE(Piece("r@3,1")->activeSelf());
    EXPECT_FALSE(Piece("g@3,2")->activeSelf());
    EXPECT_EQ(BlocksLeft(), 0);
    EXPECT_EQ(Record().thunder, 0);
    FramesUntil([&] { return State() == GameStates::End; });
    EXPECT_EQ(State(), GameStates::End);
}

TEST_F(HammerInputHandlerTest, TheStruckCellIsEmptyToTheNextTap) {
    Play("hammer");
    HammerInputHandler::ArmHammer();
    TapCell(3, 1);
    // Starts after the first tap, so that only the second tap's messages are counted.
    sg::LogCapture log;
    TapCell(3, 1);
    EXPECT_EQ(log.Count("Hammer click miss"), 1);
    // The level has two blocks; the first tap took r@3,1, and the miss must leave g@3,2 in the
    // list.
    EXPECT_EQ(BlocksLeft(), 1);
}
