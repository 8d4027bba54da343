// Manager.cpp: marks its node to survive scene loads.
#include "game/ads/Manager.h"

#include "engine/core/Engine.h"

namespace slidegate {

void Manager::Awake() {
    sg::Engine::Current().DontDestroyOnLoad(node());
}

}  // namespace slidegate
