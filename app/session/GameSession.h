// GameSession.h: one run of the game: its data folder, key-value store, engine and start-up.
// The window, the headless runner and the screenshot tool all boot through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace slidegate {

struct SessionOptions {
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed at the end
    std::filesystem::path assets;   // empty: the built-in assets folder
    std::optional<std::filesystem::path> levelFile;
    bool virtualClock = true;
    double clockUnix = 1767268800;  // 2026-01-01 12:00:00 UTC
    int screenWidth = 1080, screenHeight = 1920;
    std::vector<std::pair<std::string, std::string>> recordFields;  // --set FIELD=JSON
    std::uint64_t seed = 1;
    bool offline = false;
    bool dev = false;
    std::string remoteConfigUrl;        // empty: the build's own server file
    bool analyticsUnavailable = false;  // the analytics SDK's dependency check fails
    sg::RuntimePlatform platform = sg::RuntimePlatform::Desktop;
    std::filesystem::path adNetworkProfile;  // empty: the simulated ad network fills nothing
    bool cheatAds = false;                   // the ads manager's test mode
    std::string scene;                       // empty: the start scene, as the game boots
};

class GameSession {
  public:
    /// Prepares everything but the first scene; throws std::runtime_error with a clear
    /// message on bad options (an unknown --set field, an unreadable data folder, ...).
    explicit GameSession(const SessionOptions& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    sg::Engine& engine() { return *engine_; }
    const SessionOptions& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// Where this run's log is written, every line at every level.
    std::filesystem::path LogPath() const { return dataDir_ / "slidegate.log"; }

    /// Loads the start scene and runs frames until the gameplay scene has placed its level,
    /// at most `maxSeconds`. Returns false when the level could not be placed.
    bool BootToLevel(double maxSeconds = 10);
    /// Boots the options' scene: the start scene up to the placed level, or another scene
    /// (such as the ad test scene) after one frame. Throws std::runtime_error naming the known
    /// scenes for a scene that does not exist; returns false when the level could not be placed
    /// or the scene could not be read.
    bool Boot();
    void Frame();

  private:
    void ApplyRecordFields();

    SessionOptions options_;
    std::filesystem::path dataDir_;
    bool temporary_ = false;
    std::unique_ptr<sg::KeyValueStore> store_;
    std::unique_ptr<sg::Engine> engine_;
    /// The log file and its listener, which goes with it (also when start-up throws).
    struct LogFile {
        std::ofstream out;
        int sink = 0;
        explicit LogFile(const std::filesystem::path& path);
        ~LogFile();
    };
    std::unique_ptr<LogFile> log_;
};

/// True when the active scene's level has been placed, or the end of the campaign shows in
/// its place.
bool LevelPlaced();

}  // namespace slidegate
