// UIElement.h: base of every panel: shown and hidden through the panel registry.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace slidegate {

class UIElement : public sg::Component {
  public:
    std::function<void()> onHidden;
    sg::Ref<sg::Node> holder;

    /// When true, tapping the dimmer does not hide the panel.
    virtual bool ManualHide() const = 0;
    /// When true, hiding removes the panel from the registry and destroys it.
    virtual bool DestroyOnHide() const = 0;
    /// When true, the dimmer is drawn behind the panel while it is the topmost that wants it.
    virtual bool UseBehindPanel() const = 0;

    void Show(std::function<void()> hidden);
    void Show();
    void Hide();

    void Awake() override;
};

}  // namespace slidegate
