// The simulated players on the board's model: the greedy one finds its way out of shipped
// levels, both keep to their seeds, and the door distance they steer by.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/LevelFile.h"
#include "game/solver/BoardModel.h"
#include "game/solver/PlayerModel.h"

namespace slidegate {
namespace {

LevelFile Parse(const std::string& text) {
    LevelParse parse = ParseLevelFile(text, "test.json");
    EXPECT_TRUE(parse.level) << (parse.errors.empty() ? "" : parse.errors[0]);
    return parse.level.value_or(LevelFile{});
}

LevelFile Shipped(int n) {
    std::ifstream in(std::filesystem::path(SLIDEGATE_SOURCE_DIR) / "assets/Levels" /
                     (std::to_string(n) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

/// Plays one attempt on the model as the playtest does; the number of swipes to the win, or
/// -1 (a death, a restart, or no win within `maxSwipes`).
int Attempt(const BoardModel& model, PlayerModel& player, int maxSwipes) {
    ModelPosition position = model.Start();
    player.NewAttempt(model.BlockCount());
    for (int swipe = 1; swipe <= maxSwipes; ++swipe) {
        const SwipeOutcome outcome = model.Swipe(position, player.Choose(model, position));
        if (outcome.result == SwipeResult::Won) return swipe;
        if (outcome.result != SwipeResult::Rest) return -1;
        position = outcome.position;
        player.Saw(outcome.blocksLeft);
        if (player.WantsRestart()) return -1;
    }
    return -1;
}

TEST(PlayerModel, GreedyPlayersWinTheEarlyLevelsWithinTenAttempts) {
    // What it met on the earlier attempts of a level steers the later ones.
    for (int level = 1; level <= 14; ++level) {
        const LevelFile file = Shipped(level);
        const BoardModel model(file);
        for (std::uint64_t seed : {1, 2, 3}) {
            PlayerModel player(PlayerKind::Greedy, seed);
            bool won = false;
            for (int attempt = 0; attempt < 10 && !won; ++attempt)
                won = Attempt(model, player, 100) > 0;
            EXPECT_TRUE(won) << "level " << level << ", seed " << seed;
        }
    }
}

TEST(PlayerModel, TheSameSeedMakesTheSameChoices) {
    const BoardModel model(Shipped(12));
    for (PlayerKind kind : {PlayerKind::Random, PlayerKind::Greedy}) {
        auto choices = [&](std::uint64_t seed) {
            PlayerModel player(kind, seed);
            player.NewAttempt(model.BlockCount());
            std::vector<int> out;
            ModelPosition position = model.Start();
            for (int i = 0; i < 20; ++i) {
                const Direction d = player.Choose(model, position);
                out.push_back(static_cast<int>(d));
                out.push_back(static_cast<int>(player.ThinkSeconds() * 1000));
                const SwipeOutcome outcome = model.Swipe(position, d);
                if (outcome.result != SwipeResult::Rest) break;
                position = outcome.position;
            }
            return out;
        };
        EXPECT_EQ(choices(3), choices(3)) << PlayerKindName(kind);
        EXPECT_NE(choices(3), choices(4)) << PlayerKindName(kind);
    }
}

TEST(PlayerModel, TheRandomPlayerRestartsAfterSwipesThatTakeNoBlockOut) {
    PlayerModel player(PlayerKind::Random, 1);
    player.NewAttempt(2);
    for (int i = 0; i < 19; ++i)
        player.Saw(2);
    EXPECT_FALSE(player.WantsRestart());
    player.Saw(1);  // a block out: patience starts again
    for (int i = 0; i < 19; ++i)
        player.Saw(1);
    EXPECT_FALSE(player.WantsRestart());
    player.Saw(1);
    EXPECT_TRUE(player.WantsRestart());
    player.NewAttempt(2);
    EXPECT_FALSE(player.WantsRestart());
}

TEST(PlayerModel, DoorDistanceCountsEachBlocksStepsToItsNearestDoor) {
    // r is 3 steps from the left door and 5 from the right one; g is 3 from the right one.
    const BoardModel model(Parse(R"({"format":1,"timeCountDown":60,"board":[
        "#########",
        "D..r....D",
        "#P......#",
        "#......g#",
        "#########"]})"));
    EXPECT_EQ(DoorDistance(model, model.Start()), 3 + 3);
    const BoardModel noDoors(Parse(R"({"format":1,"timeCountDown":60,"board":[
        "#####", "#Pr.#", "#####"]})"));
    EXPECT_EQ(DoorDistance(noDoors, noDoors.Start()), 0);
}

}  // namespace
}  // namespace slidegate
