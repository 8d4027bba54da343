// FacebookManager.cpp: keeps its node and sets the time scale from the hide callback.
#include "game/services/FacebookManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace slidegate {

void FacebookManager::Awake() {
    sg::Engine::Current().DontDestroyOnLoad(node());
}

void FacebookManager::OnHide(bool isGameShown) {
    sg::Time::SetTimeScale(isGameShown ? 1 : 0);
}

void FacebookManager::Authenticate(bool /*showLoading*/) {}

}  // namespace slidegate
