// GameExtension.cpp: small node helpers: a component's node switched, a node kept alive.
#include "game/frame/GameExtension.h"

#include "engine/core/Engine.h"

namespace slidegate {

void GameExtension::SetActive(sg::Component* component, bool value) {
    if (component && component->node()) component->node()->SetActive(value);
}

void DontDestroyOnload::Awake() {
    sg::Engine::Current().DontDestroyOnLoad(node());
}

}  // namespace slidegate
