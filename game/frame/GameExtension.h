// GameExtension.h: small node helpers: switching a component's node, keeping a node alive.
#pragma once

#include "engine/core/Component.h"

namespace slidegate {

class GameExtension {
  public:
    /// Switches the node that carries `component` on or off.
    static void SetActive(sg::Component* component, bool value);
};

/// Marks the node it sits on as kept across scene loads.
class DontDestroyOnload : public sg::Component {
  public:
    void Awake() override;
};

}  // namespace slidegate
