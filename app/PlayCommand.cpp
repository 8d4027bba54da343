// PlayCommand.cpp
#include "app/PlayCommand.h"

#include <iostream>

#include "app/DataDir.h"
#include "engine/core/Engine.h"
#include "engine/store/SqliteStore.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate {

int RunPlay(const std::filesystem::path& dataDir) {
    EnsureDataDir(dataDir);
    sg::SqliteStore store(StoreFile(dataDir));
    sg::Prefs::SetStore(&store);
    int status = 0;
    {
        // The inner scope destroys the engine while the store is still set, after the game has
        // quit and shut down. Only then is the store pointer cleared, before the store itself is
        // destroyed at the end of the function.
        sg::Engine engine{sg::WallClock::Real()};
        Game::Launch();
        engine.Frame(1.0 / 60);
        std::cout << Game::Data->Load<UserData>().SavedForm() << "\n";
        engine.Quit();
        Game::Shutdown();
    }
    sg::Prefs::SetStore(nullptr);
    return status;
}

}  // namespace slidegate
