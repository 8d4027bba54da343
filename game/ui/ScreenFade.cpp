// ScreenFade.cpp: the bar's time is the start scene's, so the services started here get the same
// head start as on a device before the game scene replaces them.
#include "game/ui/ScreenFade.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/frame/Game.h"
#include "game/ui/GameUI.h"
#include "game/ui/UILoading.h"

namespace slidegate {

void ScreenFade::Awake() {
    Game::Launch();
}

void ScreenFade::Start() {
    const std::string scene = _nameScene;
    auto loaded = [scene] { sg::Engine::Current().LoadScene(scene); };
    if (auto* loading = GameUI::Instance()->Get<UILoading>()) {
        loading->Load({}, loaded);
        return;
    }
    // Without its loading panel the game still starts, at once.
    sg::Log::Error("The loading panel UILoading cannot be made; loading " + scene + " at once");
    loaded();
}

}  // namespace slidegate
