// The solver's model of the board and the real game agree: random swipe sequences are played
// in both, and after every swipe the resting boards must match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>

#include "app/HeadlessPlay.h"
#include "app/ModelAgreement.h"
#include "game/solver/BoardModel.h"
#include "game/solver/Solver.h"

namespace fs = std::filesystem;
using namespace slidegate;

namespace {

// One test gathers the .json levels of three folders and hands them one by one to Agree, which
// plays the same random swipes in a BoardModel and in a HeadlessPlay. Plan sets how many sequences
// a level gets and how long one may grow. The game keeps its own state between swipes, while the
// model's position is passed in and carried forward by hand, so both must start a sequence afresh.
// The first mismatch ends the whole run.
struct Plan {
    int sequences;
    int swipes;
};

std::uint64_t SeedFromEnvironment() {
    if (const char* text = std::getenv("SLIDEGATE_AGREEMENT_SEED")) return std::stoull(text);
    return std::random_device{}();
}

// A directory is listed in no fixed order, so the paths are sorted to give runs the same order of
// levels. They sort as text: 10.json comes before 2.json.
std::vector<fs::path> LevelsIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// Plays `plan` random sequences of `file` in the model and in the game; every mismatch fails
/// with the seed and the swipes that led to it.
void Agree(const fs::path& file, Plan plan, std::uint64_t seed) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    LevelParse parse = ParseLevelFile(text.str(), file.string());
    ASSERT_TRUE(parse.level) << file << ": " << (parse.errors.empty() ? "" : parse.errors[0]);
    const BoardModel model(*parse.level);
    HeadlessPlay game(file);
    // Mixing in the file's name gives a level its own swipes, which stay the same for a seed when
    // other levels are added or removed. std::hash differs between standard libraries, so a seed
    // may replay differently in another build.
    std::mt19937_64 random(seed ^ std::hash<std::string>{}(file.filename().string()));
    std::map<SwipeResult, int> results;
    for (int sequence = 0; sequence < plan.sequences; ++sequence) {
        ASSERT_TRUE(game.Restart()) << file;
        ModelPosition position = model.Start();
        std::vector<Direction> swipes;
        for (int k = 0; k < plan.swipes; ++k) {
            // Directions and waits are drawn from one generator, so adding, dropping or reordering
            // a draw changes what an old seed replays.
            const Direction swipe = static_cast<Direction>(random() % 4);
            swipes.push_back(swipe);
            // A moment's wait moves the swipe along the physics step's cycle.
            game.Idle(static_cast<int>(random() % 3));
            const SwipeOutcome expected = model.Swipe(position, swipe);
            const BoardRest found = game.Swipe(swipe);
            const std::string difference = CompareWithGame(expected, found, model);
            ASSERT_EQ(difference, "")
                << file.string() << " (seed " << seed << ", sequence " << sequence << "), swipes "
                << SwipeText(swipes) << "; model: " << SwipeResultName(expected.result) << " "
                << expected.why;
            ++results[expected.result];
            // A result other than Rest leaves no resting board to swipe from, so a sequence can
            // end before plan.swipes.
            if (expected.result != SwipeResult::Rest) break;
            position = expected.position;
        }
    }
    std::cout << file.filename().string() << ":";
    for (auto [result, count] : results)
        std::cout << " " << SwipeResultName(result) << " " << count;
    std::cout << "\n";
}

}  // namespace

TEST(ModelAgreement, ShippedAndFixtureLevelsAgreeWithTheGame) {
    const std::uint64_t seed = SeedFromEnvironment();
    std::cout << "agreement seed " << seed << " (SLIDEGATE_AGREEMENT_SEED replays it)\n";
    RecordProperty("seed", std::to_string(seed));
    Plan plan{40, 10};
    if (const char* n = std::getenv("SLIDEGATE_AGREEMENT_SEQUENCES")) plan.sequences = std::atoi(n);
    const fs::path root = SLIDEGATE_SOURCE_DIR;
    for (const fs::path& dir : {root / "assets/Levels", root / "tests/scenarios/levels",
                                root / "tests/game/solver/levels"})
        for (const fs::path& file : LevelsIn(dir)) {
            SCOPED_TRACE(file.string());
            Agree(file, plan, seed);
            // A failed ASSERT in Agree returns from Agree alone; without this check the loop would
            // go on to the next level.
            if (HasFatalFailure()) return;
        }
}
