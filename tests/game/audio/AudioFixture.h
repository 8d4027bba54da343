// AudioFixture.h: a launched game with tiny clips, the recording backend and sound events.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/Assets.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/store/KeyValueStore.h"
#include "game/audio/AudioManager.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "tests/engine/audio/TestClips.h"

namespace slidegate::audiotest {

namespace fs = std::filesystem;

// Launches the game on a virtual clock with small clips in a temporary folder, and records what it
// plays. A test calls StartManager, acts on the manager and passes time with Frames or RunFor. The
// results come by two paths: the backend keeps the voices with their volume and state, and the
// trace sink turns sound events into the pairs held in events. Backend, store, asset root and sink
// are set process-wide, so TearDown has to put them back.
struct TraceEvent {
    std::string ev;
    std::string name;
    bool operator==(const TraceEvent&) const = default;
};

struct AudioFixture : ::testing::Test {
    fs::path dir;
    // Declared before the engine, so it outlives the players that call it.
    sg::RecordingAudioBackend backend;
    sg::MemoryStore store;
    sg::LogCapture log;
    std::vector<TraceEvent> events;
    std::optional<sg::Engine> engine;

    void SetUp() override {
        // Process id and test name together give each test its own folder.
        dir = fs::temp_directory_path() /
              ("slidegate-audio-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const char* clip :
             {"Bgm/Comedy (loop)", "Bgm/Comedy Pizzicato loop", "Sfx/Button", "Sfx/freeze",
              "Sfx/move_fail", "Sfx/confetti", "Sfx/upgrade", "Sfx/back", "Sfx/popup_show",
              "Sfx/sfx_button_tap", "Sfx/block_push", "Sfx/swipe", "Sfx/spring", "Voice/hello"})
            sg::audiotest::WriteClip(dir, std::string("Sounds/") + clip);
        sg::Assets::SetRoot(dir);
        sg::RegisterAudioClipLoader();
        sg::Audio::SetBackend(&backend);
        sg::Prefs::SetStore(&store);
        // Other trace events are dropped, and an event without a name is kept with an empty one.
        // The sink captures this fixture, so it must be cleared before the fixture dies.
        sg::Trace::SetSink([this](std::string_view ev, const sg::Json& fields) {
            if (ev == "sfx" || ev == "bgm" || ev == "feedback")
                events.push_back({std::string(ev), fields.value("name", "")});
        });
        // The volumes are static and outlive a test; -1 makes the next read go to the store again.
        AudioManager::bgmVolume = AudioManager::sfxVolume = AudioManager::voiceVolume = -1;
        AudioManager::bgmVolumeScale = 1;
        engine.emplace(sg::WallClock::Virtual(0));
        Game::Launch();
    }
    void TearDown() override {
        // The players go while the backend and store they use are still set.
        engine.reset();
        Game::Shutdown();
        sg::Trace::ClearSink();
        sg::Prefs::SetStore(nullptr);
        sg::Audio::SetBackend(nullptr);
        sg::Assets::SetRoot(SLIDEGATE_DEFAULT_ASSETS);
        fs::remove_all(dir);
    }

    UserData& Record() { return Game::Data->Load<UserData>(); }

    /// A manager on a node of the active scene, after the frame that starts it.
    AudioManager* StartManager() {
        sg::Node* node = engine->activeScene().CreateRoot("AudioManager");
        auto* manager = node->AddComponent<AudioManager>();
        Frames(1);
        return manager;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0 / 60);
    }
    // Rounds rather than truncates, so a product just under a whole number does not lose a frame:
    // 0.4 s is 24 frames.
    void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    /// The voices started of the clip called `clip`, oldest first.
    std::vector<sg::RecordingAudioBackend::Voice> Started(std::string_view clip) const {
        // The voices are copies, so call again to see a later change of volume or state.
        std::vector<sg::RecordingAudioBackend::Voice> out;
        for (const auto& voice : backend.voices())
            if (voice.clip == clip) out.push_back(voice);
        return out;
    }
    int Count(std::string_view ev, std::string_view name) const {
        int n = 0;
        for (const auto& e : events)
            n += e.ev == ev && e.name == name;
        return n;
    }
};

}  // namespace slidegate::audiotest
