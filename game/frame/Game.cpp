// Game.cpp: the application root: launch once, the shared services, pause and quit saves.
#include "game/frame/Game.h"

#include "engine/core/Engine.h"
#include "game/frame/UserData.h"

namespace slidegate {
namespace {
// Owns the three services; Game's Data, Config and Asset are plain pointers into it and are valid
// only between Launch and Shutdown.
struct Services {
    std::unique_ptr<GameData> data;
    std::unique_ptr<GameConfig> config;
    std::unique_ptr<GameAsset> asset;
};
Services& Owned() {
    static Services services;
    return services;
}
}  // namespace

void Game::Launch() {
    // A repeated call changes nothing, so there is one launcher node and one set of services until
    // Shutdown clears the flag.
    if (IsLaunched) return;
    sg::QualitySettings::SetVSyncCount(0);
    sg::Application::SetTargetFrameRate(60);
    sg::Screen::SetNeverSleep(true);
    sg::Screen::SetResolution(sg::Screen::width(), sg::Screen::height(), true, 60);

    sg::Node* launcher = sg::Engine::Current().activeScene().CreateRoot("GameLauncher");
    launcher->AddComponent<Game>();
    Update = launcher->AddComponent<GameUpdate>();

    Services& services = Owned();
    services.data = std::make_unique<GameData>();
    services.config = std::make_unique<GameConfig>();
    services.asset = std::make_unique<GameAsset>();
    Data = services.data.get();
    Config = services.config.get();
    Asset = services.asset.get();

    sg::Engine::Current().DontDestroyOnLoad(launcher);
    IsLaunched = true;
}

// The shared pointers are cleared before the services they point to are destroyed, so the null
// checks on Data in the callbacks below hold afterwards. Nothing is saved here.
void Game::Shutdown() {
    Services& services = Owned();
    Data = nullptr;
    Config = nullptr;
    Asset = nullptr;
    Update = nullptr;
    services = Services{};
    IsLaunched = false;
    SetQuitStatus = nullptr;
}

void Game::LateUpdate() {
    if (Data) Data->SaveChanged();
}

// Saves only on the way into a pause; resuming does nothing.
void Game::OnApplicationPause(bool paused) {
    if (paused && Data) Data->SaveAll();
}

void Game::OnApplicationQuit() {
    if (!Data) return;
    // A registered SetQuitStatus replaces the default flag. Either way it runs before SaveAll, so
    // that what it changes in the data is included in the save.
    if (SetQuitStatus)
        SetQuitStatus();
    else
        Data->Load<UserData>().notReload = true;
    Data->SaveAll();
}

}  // namespace slidegate
