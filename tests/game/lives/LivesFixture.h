// LivesFixture.h: a launched game on a virtual clock with an in-memory store, fresh for each
// test, for the heart and energy managers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/store/KeyValueStore.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate::livestest {

/// 2026-01-01 12:00:00 UTC, the headless runner's default clock.
constexpr std::int64_t kNow = 1767268800;

struct LivesFixture : ::testing::Test {
    sg::MemoryStore store;
    std::optional<sg::Engine> engine;

    void SetUp() override {
        sg::Prefs::SetStore(&store);
        engine.emplace(sg::WallClock::Virtual(static_cast<double>(kNow)));
        Game::Launch();
    }
    void TearDown() override {
        engine.reset();
        Game::Shutdown();
        sg::Prefs::SetStore(nullptr);
    }

    UserData& Record() { return Game::Data->Load<UserData>(); }
    /// The progress record as last written to the store.
    sg::Json Saved() const { return sg::Json::parse(store.GetString("UserData")); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    /// Runs frames until `done` holds, at most `maxFrames`.
    void FramesUntil(const std::function<bool()>& done, int maxFrames = 3600) {
        for (int n = 0; n < maxFrames && !done(); ++n)
            Frames(1);
    }
    void ReleaseKey(sg::KeyCode key) {
        sg::InputFrame frame;
        frame.keysReleased.push_back(key);
        engine->input().QueueFrame(std::move(frame));
        Frames(1);
    }
};

}  // namespace slidegate::livestest
