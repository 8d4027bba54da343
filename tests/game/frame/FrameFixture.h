// FrameFixture.h: an engine on a virtual clock with an in-memory store, fresh for each test.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate::frametest {

/// 2026-01-01 12:00:00 UTC, the headless runner's default clock.
constexpr double kDefaultUnix = 1767268800;

struct FrameFixture : ::testing::Test {
    sg::MemoryStore store;
    std::optional<sg::Engine> engine;

    void SetUp() override { Start(kDefaultUnix); }
    void TearDown() override {
        engine.reset();
        Game::Shutdown();
        UserData::shownUnlocks.clear();
        sg::Prefs::SetStore(nullptr);
    }
    void Start(double unix) {
        engine.reset();
        Game::Shutdown();
        sg::Prefs::SetStore(&store);
        engine.emplace(sg::WallClock::Virtual(unix));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
};

}  // namespace slidegate::frametest
