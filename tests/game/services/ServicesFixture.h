// ServicesFixture.h: an engine, a store and the SDK stand-ins on a fresh data folder per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reachability.h"
#include "engine/core/Trace.h"
#include "engine/store/KeyValueStore.h"
#include "game/services/EventManager.h"
#include "game/services/QunAnalyticsManager.h"
#include "game/services/QunFirebaseManager.h"
#include "sdk/Setup.h"
#include "sdk/UrlReader.h"

namespace slidegate::servicestest {

constexpr double kDefaultUnix = 1767268800;  // 2026-01-01 12:00:00 UTC

struct ServicesFixture : ::testing::Test {
    std::filesystem::path dir;
    sg::MemoryStore store;
    std::optional<sg::Engine> engine;
    sg::LogCapture log;
    std::vector<sg::Json> sent;  // the "analytics" trace events: {name, params}

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "servicestest-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        sg::Prefs::SetStore(&store);
        sg::Reachability::SetOverride(true);
        sg::Trace::SetSink([this](std::string_view ev, const sg::Json& fields) {
            if (ev == "analytics") sent.push_back(fields);
        });
        Serve(R"({"aoa_active": true})");
        StartSdk(true);
        engine.emplace(sg::WallClock::Virtual(kDefaultUnix));
    }
    void TearDown() override {
        engine.reset();
        sdk::Shutdown();
        sg::Trace::ClearSink();
        sg::Reachability::SetOverride(std::nullopt);
        sg::Prefs::SetStore(nullptr);
        std::filesystem::remove_all(dir);
    }

    /// What the remote-config server answers from now on.
    void Serve(const std::string& body) const { std::ofstream(dir / "server.json") << body; }
    void StartSdk(bool analyticsAvailable) const {
        sdk::Setup({dir, sdk::FileUrl((dir / "server.json").string()), analyticsAvailable, {}});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
    /// The start scene's services on one root node, as the start scene places them.
    sg::Node* StartServices() {
        sg::Node* root = engine->activeScene().CreateRoot("Services");
        root->AddComponent<EventManager>();
        root->AddComponent<QunFirebaseManager>();
        root->AddComponent<QunAnalyticsManager>();
        return root;
    }
    /// Runs frames until analytics is ready (at most one second).
    void UntilReady() {
        for (int i = 0; i < 60 && !QunFirebaseManager::Instance()->IsFirebaseReady(); ++i)
            Frames(1);
        ASSERT_TRUE(QunFirebaseManager::Instance()->IsFirebaseReady());
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const sg::Json& event : sent)
            names.push_back(event["name"].get<std::string>());
        return names;
    }
};

}  // namespace slidegate::servicestest
