// GameSceneFixture.h: the gameplay scene loaded on a fixture level, on a virtual clock with an
// in-memory store, driven frame by frame with taps on board cells.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/scenes/GameSetup.h"

namespace slidegate::scenetest {

struct GameSceneFixture : ::testing::Test {
    sg::MemoryStore store;
    std::optional<sg::Engine> engine;
    std::filesystem::path rowsFile;

    void TearDown() override {
        engine.reset();
        Game::Shutdown();
        UserData::shownUnlocks.clear();
        sg::Prefs::SetStore(nullptr);
        sg::Assets::ClearOverrides();
        sg::Assets::ClearCache();
        if (!rowsFile.empty()) std::filesystem::remove(rowsFile);
    }

    /// Loads the gameplay scene on tests/game/levels/<level>.json, after `prepare` has set
    /// fields of the stored progress record.
    void Play(const std::string& level, const std::function<void(UserData&)>& prepare = {}) {
        PlayFile(std::string(SLIDEGATE_SOURCE_DIR) + "/tests/game/levels/" + level + ".json",
                 prepare);
    }

    /// Loads the gameplay scene on a level made of `rows` (a 60 s countdown, nothing else).
    void PlayRows(const std::vector<std::string>& rows,
                  const std::function<void(UserData&)>& prepare = {}) {
        rowsFile = std::filesystem::temp_directory_path() /
                   ("slidegate-scene-" + std::to_string(::getpid()) + ".json");
        std::ofstream out(rowsFile);
        out << R"({"format":1,"timeCountDown":60,"board":[)";
        for (size_t i = 0; i < rows.size(); ++i)
            out << (i ? "," : "") << '"' << rows[i] << '"';
        out << "]}";
        out.close();
        PlayFile(rowsFile.string(), prepare);
    }

    void PlayFile(const std::string& file, const std::function<void(UserData&)>& prepare) {
        sg::Prefs::SetStore(&store);
        {
            GameData data;
            UserData& user = data.Load<UserData>();
            user.tutorial = false;  // the first level's tutorial would hold every board test
            if (prepare) prepare(user);
            user.Save();
        }
        sg::Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        sg::Assets::SetOverride("Levels/", file);
        engine.emplace(sg::WallClock::Virtual(1767268800));
        ASSERT_TRUE(SetUpGame());
        engine->LoadSceneNow(GameScenes::Game);
        Frames(1);
        ASSERT_NE(Manager()->level, nullptr) << "the level " << file << " was not placed";
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
    /// Runs frames until `done` holds, at most `maxFrames`; returns the frames run.
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
        int n = 0;
        while (!done() && n < maxFrames) {
            Frames(1);
            ++n;
        }
        return n;
    }

    /// A tap on the centre of board cell (col, row): pressed for one frame, released the next.
    void TapCell(int col, int row) {
        const sg::Vec2 at =
            sg::Camera::main()->WorldToScreenPoint(Manager()->level->CellCenter(col, row).xy());
        for (sg::TouchPhase phase : {sg::TouchPhase::Began, sg::TouchPhase::Ended}) {
            sg::InputFrame frame;
            frame.touches.push_back({0, phase, at});
            frame.pointerDown = phase == sg::TouchPhase::Began;
            frame.pointerPosition = at;
            engine->input().QueueFrame(std::move(frame));
            Frames(1);
        }
    }

    LevelMananger* Manager() { return LevelMananger::Instance(); }
    GameManager& Game() { return *GameManager::Instance(); }
    UserData& Record() { return *GameManager::Instance()->userData; }
    GameStates State() { return Manager()->_state; }
    /// The piece node of that id ("r@3,1").
    sg::Node* Piece(const std::string& id) { return Manager()->level->node()->FindDeep(id); }
};

}  // namespace slidegate::scenetest
