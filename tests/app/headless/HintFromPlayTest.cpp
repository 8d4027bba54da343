// A hint reads the board as the real game holds it: along a shipped level's shortest solution,
// the live position after each swipe is the model's own, and the search from it finds the
// rest of the solution, no longer and no shorter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless/HeadlessPlay.h"
#include "engine/core/Engine.h"
#include "game/board/LevelMananger.h"
#include "game/solver/LivePosition.h"
#include "game/solver/Solver.h"

namespace fs = std::filesystem;

namespace slidegate {
namespace {

LevelFile Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    LevelParse parse = ParseLevelFile(text.str(), file.string());
    EXPECT_TRUE(parse.errors.empty()) << file;
    return *parse.level;
}

ModelPosition Live(const BoardModel& model) {
    auto* levels = sg::Engine::Current().FindObjectOfType<LevelMananger>();
    EXPECT_TRUE(levels && levels->level);
    return LivePosition(*levels->level, model);
}

// Stones and a plain door; crates; sand; a lock door and its button.
TEST(HintFromPlay, EveryPositionAlongTheSolutionHasTheRestOfItLeft) {
    const fs::path root = SLIDEGATE_SOURCE_DIR;
    std::unique_ptr<HeadlessPlay> play;
    for (const char* name : {"5", "12", "36", "52", "68"}) {
        SCOPED_TRACE(std::string("level ") + name);
        const fs::path file = root / "assets/Levels" / (std::string(name) + ".json");
        const BoardModel model(Read(file));
        const Solution whole = Solve(model);
        ASSERT_TRUE(whole.solvable);
        if (play)
            ASSERT_TRUE(play->Load(file));
        else
            play = std::make_unique<HeadlessPlay>(file);
        ModelPosition expected = model.Start();
        for (size_t k = 0; k < whole.swipes.size(); ++k) {
            SCOPED_TRACE("after " + std::to_string(k) + " swipes");
            const ModelPosition live = Live(model);
            EXPECT_EQ(live.Key(), expected.Key());
            const Solution rest = SolveFrom(model, live);
            ASSERT_TRUE(rest.solvable) << rest.reason;
            EXPECT_EQ(rest.par, whole.par - static_cast<int>(k));
            // The hint's swipe is as good as the solution's own: it leaves one swipe less.
            const SwipeOutcome hinted = model.Swipe(live, rest.swipes.front());
            if (hinted.result == SwipeResult::Rest) {
                EXPECT_EQ(SolveFrom(model, hinted.position).par, rest.par - 1);
            }
            play->Swipe(whole.swipes[k]);
            expected = model.Swipe(expected, whole.swipes[k]).position;
        }
    }
}

}  // namespace
}  // namespace slidegate
