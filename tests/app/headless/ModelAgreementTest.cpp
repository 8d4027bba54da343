// The solver's model of the board and the real game agree: random swipe sequences are played
// in both, and after every swipe the resting boards must match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "app/headless/HeadlessPlay.h"
#include "app/headless/ModelAgreement.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"

namespace fs = std::filesystem;

namespace slidegate {
namespace {

// Per level: sequences of at most this many swipes. SLIDEGATE_AGREEMENT_SEQUENCES asks for
// more (a deeper run by hand), SLIDEGATE_AGREEMENT_SEED replays a run.
constexpr int kSequences = 24;
constexpr int kSwipes = 10;

std::uint64_t Seed() {
    static const std::uint64_t seed = [] {
        if (const char* text = std::getenv("SLIDEGATE_AGREEMENT_SEED"))
            return static_cast<std::uint64_t>(std::stoull(text));
        return static_cast<std::uint64_t>(std::random_device{}());
    }();
    return seed;
}

int Sequences() {
    if (const char* text = std::getenv("SLIDEGATE_AGREEMENT_SEQUENCES")) return std::atoi(text);
    return kSequences;
}

std::vector<fs::path> LevelsIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> AllLevels() {
    const fs::path root = SLIDEGATE_SOURCE_DIR;
    std::vector<fs::path> all;
    for (const fs::path& dir : {root / "assets/Levels", root / "tests/scenarios/levels",
                                root / "tests/game/solver/levels"})
        for (const fs::path& file : LevelsIn(dir))
            all.push_back(file);
    return all;
}

/// Mostly a swipe that changes something, so that sequences reach deep into the level;
/// sometimes any swipe, so that bumps and refusals are played too.
Direction PickSwipe(const BoardModel& model, const ModelPosition& position,
                    std::mt19937_64& random) {
    const Direction any = static_cast<Direction>(random() % 4);
    if (random() % 4 == 0) return any;
    std::vector<Direction> changing;
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        const SwipeOutcome o = model.Swipe(position, d);
        if (o.result != SwipeResult::Rest || o.position.Key() != position.Key())
            changing.push_back(d);
    }
    return changing.empty() ? any : changing[random() % changing.size()];
}

/// Plays random sequences of `file` in the model and in `game`; every mismatch fails with
/// the swipes that led to it.
void Agree(HeadlessPlay& game, const fs::path& file) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    LevelParse parse = ParseLevelFile(text.str(), file.string());
    ASSERT_TRUE(parse.level) << parse.errors.front();
    const BoardModel model(*parse.level);
    ASSERT_TRUE(game.Load(file));
    std::mt19937_64 random(Seed() ^ std::hash<std::string>{}(file.filename().string()));
    std::map<SwipeResult, int> results;
    for (int sequence = 0; sequence < Sequences(); ++sequence) {
        ASSERT_TRUE(game.Restart());
        ModelPosition position = model.Start();
        std::vector<Direction> swipes;
        for (int k = 0; k < kSwipes; ++k) {
            const Direction swipe = PickSwipe(model, position, random);
            swipes.push_back(swipe);
            // A moment's wait moves the swipe along the physics step's cycle of frames.
            game.Idle(static_cast<int>(random() % 3));
            const SwipeOutcome expected = model.Swipe(position, swipe);
            const BoardRest found = game.Swipe(swipe);
            ASSERT_EQ(CompareWithGame(expected, found, model), "")
                << "sequence " << sequence << ", swipes " << SwipeText(swipes)
                << "; the model: " << SwipeResultName(expected.result) << " " << expected.why;
            ++results[expected.result];
            if (expected.result != SwipeResult::Rest) break;
            position = expected.position;
        }
    }
    std::cout << file.filename().string() << ":";
    for (auto [result, count] : results)
        std::cout << " " << SwipeResultName(result) << " " << count;
    std::cout << "\n";
}

// The levels are shared among a few tests, each booting the game once (a boot is slow) and
// running beside the others; the build says how many.
constexpr int kShards = SLIDEGATE_AGREEMENT_SHARDS;

struct ModelAgreement : ::testing::TestWithParam<int> {};

TEST_P(ModelAgreement, EverySwipeRestsAsTheGameLeavesIt) {
    std::cout << "seed " << Seed() << " (SLIDEGATE_AGREEMENT_SEED replays it)\n";
    RecordProperty("seed", std::to_string(Seed()));
    const std::vector<fs::path> levels = AllLevels();
    std::unique_ptr<HeadlessPlay> game;
    for (size_t i = static_cast<size_t>(GetParam()); i < levels.size(); i += kShards) {
        if (!game) game = std::make_unique<HeadlessPlay>(levels[i]);
        Agree(*game, levels[i]);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ModelAgreement, ::testing::Range(0, kShards));

}  // namespace
}  // namespace slidegate
