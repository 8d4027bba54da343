// GameSession.cpp: one run's data folder, store, engine and boot up to the placed level.
#include "app/session/GameSession.h"

#include <stdexcept>

#include "app/session/DataDir.h"
#include "app/session/InstallLayout.h"
#include "app/session/SessionStore.h"
#include "engine/asset/Assets.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reachability.h"
#include "engine/record/Fields.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/PointerEvents.h"
#include "game/ads/AdsManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/scenes/GameSetup.h"
#include "sdk/Setup.h"

namespace slidegate {
namespace {

/// Collects the field names of a record, to refuse an unknown --set.
struct FieldNames {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
};

/// Reads one named member into its field.
struct OneField {
    // Both are references, so the name and the value must outlive this visitor; ApplyRecordFields
    // keeps them alive for the one pass over the record.
    const std::string& name;
    const sg::Json& value;
    bool found = false, ok = false;
    template <class T>
    void operator()(const char* field, T& target) {
        if (name != field) return;
        // Set before the read, so the caller can tell an unknown name (found false) from a value
        // of the wrong type (found true, ok false).
        found = true;
        ok = sg::JsonReader::Read(value, target);
    }
};

}  // namespace

GameSession::LogFile::LogFile(const std::filesystem::path& path) : out(path, std::ios::trunc) {
    // The sink captures this, so the object must stay at one address until its destructor removes
    // the sink; the session holds it by unique_ptr.
    sink = sg::Log::AddSink([this](const sg::LogEntry& entry) {
        if (!out) return;
        out << sg::LogLevelName(entry.level) << ": " << entry.text << "\n";
        // Flushed after each entry, so the lines written so far are in the file even if the run
        // ends abruptly.
        out.flush();
    });
}

GameSession::LogFile::~LogFile() {
    sg::Log::RemoveSink(sink);
}

GameSession::GameSession(const SessionOptions& options) : options_(options) {
    if (options.dataDir.empty()) {
        dataDir_ = MakeTemporaryDataDir();
        temporary_ = true;
    } else {
        dataDir_ = options.dataDir;
    }
    // Comes before the store is opened in this folder, and throws if the folder cannot be made
    // private.
    EnsureDataDir(dataDir_);
    log_ = std::make_unique<LogFile>(LogPath());
    store_ = OpenSessionStore(dataDir_, temporary_);
    // Prefs gets a bare pointer while the session keeps ownership, so the destructor must detach
    // it before the store goes.
    sg::Prefs::SetStore(store_.get());

    sg::Assets::ClearCache();
    sg::Assets::ClearOverrides();
    // The root must be set before sdk::Setup below, whose default remote config address is worked
    // out from it.
    sg::Assets::SetRoot(options.assets.empty() ? DefaultAssetsDir() : options.assets);
    if (options.levelFile) sg::Assets::SetOverride("Levels/", *options.levelFile);
    // The sound clips are synthesised at build time into their own folder.
    sg::SetAudioSearchRoots({DefaultGeneratedAssetsDir()});
    sdk::Setup({dataDir_,
                options.remoteConfigUrl.empty() ? sdk::DefaultRemoteConfigUrl(sg::Assets::Root())
                                                : options.remoteConfigUrl,
                !options.analyticsUnavailable, options.adNetworkProfile});
    // A headless run decides the network itself; the window asks the device.
    if (options.virtualClock)
        sg::Reachability::SetOverride(!options.offline);
    else if (options.offline)
        sg::Reachability::SetOverride(false);
    Game::DevShortcuts = options.dev;
    AdsManager::CheatAdsFromCommandLine = options.cheatAds;

    engine_ = std::make_unique<sg::Engine>(
        options.virtualClock ? sg::WallClock::Virtual(options.clockUnix) : sg::WallClock::Real());
    sg::Random::Seed(options.seed);  // the engine's own sequence
    engine_->screen().width = options.screenWidth;
    engine_->screen().height = options.screenHeight;
    engine_->screen().platform = options.platform;
    engine_->screen().safeArea = {0, 0, static_cast<float>(options.screenWidth),
                                  static_cast<float>(options.screenHeight)};
    engine_->GetSystem<sg::PointerEvents>();  // presses reach the interface's buttons
    engine_->GetSystem<sg::KeyFocus>();       // and so do keys
    // The --set values are saved before SetUpGame, so the game is set up with the changed record
    // in place.
    ApplyRecordFields();
    if (!SetUpGame()) throw std::runtime_error("the game's scenes cannot be read");
}

// Teardown order matters: the engine goes while the store is still attached, Prefs lets go of the
// store before it is destroyed, and the log closes late so that messages from the earlier steps
// still reach it.
GameSession::~GameSession() {
    sdk::Shutdown();
    engine_.reset();
    Game::Shutdown();
    AdsManager::CheatAdsFromCommandLine = false;
    UserData::shownUnlocks.clear();
    sg::Prefs::SetStore(nullptr);
    store_.reset();
    sg::Assets::ClearCache();
    sg::Reachability::SetOverride(std::nullopt);
    log_.reset();
    if (temporary_) {
        // The error code keeps a failed removal from throwing out of the destructor; a folder the
        // caller named is left in place.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void GameSession::ApplyRecordFields() {
    if (options_.recordFields.empty()) return;
    GameData data;
    UserData& user = data.Load<UserData>();
    FieldNames known;
    user.Fields(known);
    for (const auto& [name, text] : options_.recordFields) {
        // Parsed without exceptions, a bad text giving a discarded value. Text must carry its JSON
        // quotes: 5 and "abc" parse, a bare abc is refused.
        sg::Json value = sg::Json::parse(text, nullptr, false);
        if (value.is_discarded())
            throw std::runtime_error("--set " + name + ": \"" + text + "\" is not a JSON value");
        OneField field{name, value};
        user.Fields(field);
        if (!field.found) {
            std::string list;
            for (auto& n : known.names)
                list += (list.empty() ? "" : ", ") + n;
            throw std::runtime_error("--set: the progress record has no field \"" + name +
                                     "\" (fields: " + list + ")");
        }
        if (!field.ok)
            throw std::runtime_error("--set " + name + ": " + text + " has the wrong type");
    }
    // Reached only once every option has passed, so one bad option throws before any of them is
    // saved.
    user.Save();
}

void GameSession::Frame() {
    // The step is fixed whatever the real time spent, so 60 calls advance the engine by one
    // second.
    engine_->Frame(1.0 / 60);
}

bool LevelPlaced() {
    sg::Engine& engine = sg::Engine::Current();
    if (engine.activeScene().name() != GameScenes::Game) return false;
    auto* manager = engine.FindObjectOfType<LevelMananger>();
    if (manager && manager->level) return true;
    // Past the last level the game waits on the campaign's end instead of a board.
    auto* game = engine.FindObjectOfType<GameManager>();
    return game && game->campaignComplete;
}

bool GameSession::Boot() {
    if (options_.scene.empty()) return BootToLevel();
    // Checked before loading, so a mistyped name gets a message listing scenes to choose from.
    if (!engine_->HasScene(options_.scene))
        throw std::runtime_error("--scene: no scene \"" + options_.scene +
                                 "\" (scenes: " + GameScenes::Start + ", " + GameScenes::Game +
                                 ", " + GameScenes::AdsTest + ")");
    engine_->LoadSceneNow(options_.scene);
    Frame();
    return !engine_->activeScene().roots().empty();  // empty: its file could not be read
}

bool GameSession::BootToLevel(double maxSeconds) {
    engine_->LoadSceneNow(GameScenes::Start);
    // Turns seconds into frames of 1/60 s, dropping the fraction: 2.5 gives 150 frames, while
    // anything under 1/60 gives none and the boot returns false.
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < maxFrames; ++i) {
        Frame();
        // The first frame that ends in the game scene settles the result: if no level is placed by
        // then, this returns false without using the frames left.
        if (engine_->activeScene().name() == GameScenes::Game) return LevelPlaced();
    }
    return false;
}

}  // namespace slidegate
