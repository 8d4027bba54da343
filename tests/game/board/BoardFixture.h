// BoardFixture.h: the real gameplay scene on a virtual clock, with a level written by the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/scenes/GameSetup.h"

namespace slidegate::boardtest {

// Runs the real gameplay scene on a virtual clock with a level the test gives as rows of text.
// SetUp installs an in-memory store and the asset root, then has SetUpGame prepare the game. Load
// writes the rows to a temporary file, puts it in place of the level assets and loads the scene.
// The accessors reach into that scene, so call Load before them.
struct BoardFixture : ::testing::Test {
    sg::MemoryStore store;
    std::optional<sg::Engine> engine;
    std::filesystem::path levelFile;

    void SetUp() override {
        levelFile = std::filesystem::temp_directory_path() /
                    ("slidegate-board-" + std::to_string(::getpid()) + ".json");
        sg::Prefs::SetStore(&store);
        engine.emplace(sg::WallClock::Virtual(1767268800));
        sg::Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        ASSERT_TRUE(SetUpGame());
    }
    void TearDown() override {
        engine.reset();
        Game::Shutdown();
        // This set and the asset overrides and cache are static; left as they are, they would
        // carry over into the next test.
        UserData::shownUnlocks.clear();
        sg::Assets::ClearOverrides();
        sg::Assets::ClearCache();
        sg::Prefs::SetStore(nullptr);
        std::filesystem::remove(levelFile);
    }
    /// Plays `rows` as the level, whatever the level number.
    void Load(const std::vector<std::string>& rows) {
        std::ofstream out(levelFile);
        out << R"({"format":1,"timeCountDown":60,"board":[)";
        // Rows go in unescaped, so they must hold no quote or backslash.
        for (size_t i = 0; i < rows.size(); ++i)
            out << (i ? "," : "") << '"' << rows[i] << '"';
        out << "]}";
        // Closed before the scene loads, so that the whole level is on disk when it is read.
        out.close();
        sg::Assets::SetOverride("Levels/", levelFile);
        engine->LoadSceneNow(GameScenes::Game);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
    GameManager& Game() { return *GameManager::Instance(); }
    LevelMananger& States() { return *LevelMananger::Instance(); }
    UserData& Record() { return *Game().userData; }
};

}  // namespace slidegate::boardtest
