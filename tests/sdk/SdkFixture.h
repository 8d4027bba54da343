// SdkFixture.h: an engine on a virtual clock, a fresh data folder and a log capture per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reachability.h"
#include "engine/core/Trace.h"
#include "sdk/Setup.h"

namespace sdktest {

constexpr double kDefaultUnix = 1767268800;  // 2026-01-01 12:00:00 UTC

struct SdkFixture : ::testing::Test {
    std::filesystem::path dir;
    std::optional<sg::Engine> engine;
    sg::LogCapture log;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sdktest-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        sg::Reachability::SetOverride(true);
        engine.emplace(sg::WallClock::Virtual(kDefaultUnix));
    }
    void TearDown() override {
        engine.reset();
        sdk::Shutdown();
        sg::Reachability::SetOverride(std::nullopt);
        sg::Trace::ClearSink();
        std::filesystem::remove_all(dir);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
    /// Writes `text` to a file of the data folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};

}  // namespace sdktest
