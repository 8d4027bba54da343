// ScreenFade.cpp: until the loading panel exists, the bar's time passes with nothing drawn,
// so the services started in the start scene get the same head start as on a device.
#include "game/ui/ScreenFade.h"

#include "engine/core/Engine.h"
#include "game/frame/Game.h"

namespace slidegate {

void ScreenFade::Awake() {
    Game::Launch();
}

void ScreenFade::Start() {
    StartRoutine(Loading());
}

sg::Routine ScreenFade::Loading() {
    co_await sg::WaitRealSeconds{loadingSeconds};
    sg::Engine::Current().LoadScene(_nameScene);
}

}  // namespace slidegate
