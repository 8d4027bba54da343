// Game.h: the application root: one-time launch, the shared services, the saves.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/frame/GameAsset.h"
#include "game/frame/GameUpdate.h"
#include "game/frame/Records.h"

namespace slidegate {

class Game : public sg::Component {
  public:
    static inline GameData* Data = nullptr;
    static inline GameConfig* Config = nullptr;
    static inline GameAsset* Asset = nullptr;
    static inline GameUpdate* Update = nullptr;
    static inline bool IsLaunched = false;
    /// Developer shortcuts (the space key's infinite energy) are on; set by the front end.
    static inline bool DevShortcuts = false;

    /// Start-up: the first call fixes the frame settings, creates the persistent
    /// "GameLauncher" node and the services; later calls do nothing.
    static void Launch();
    /// Forgets the services, so the next Launch starts over (end of a run, tests).
    static void Shutdown();

    /// Marks the progress record as left on purpose (`notReload`) before the quit save.
    /// The gameplay scene's manager installs its own; without one the record is marked.
    static inline std::function<void()> SetQuitStatus;

    /// Saves the records whose progress changed during the frame, so a crash cannot take
    /// back coins, boosters, hearts, energy or a won level.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace slidegate
