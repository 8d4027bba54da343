// UIElement.h: base of every panel: shown and hidden through the panel registry.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/ui/PanelFields.h"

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
    /// When true, the board is played under the panel: the arrow keys swipe, and only Tab moves
    /// the keys' focus over its buttons.
    virtual bool ArrowKeysSwipe() const { return false; }

    /// The fields every panel's template may set; a panel's `Fields` visits them first.
    template <class V>
    void ElementFields(V& v) {
        v("holder", holder);
    }

    void Show(std::function<void()> hidden);
    void Show();
    void Hide();

    /// Hands the panel's template fields to `fields`; Panel does it from `Fields`. A panel
    /// with no template fields has nothing to hand.
    virtual void VisitFields(PanelFields&) {}

    void Awake() override;
    /// Leaves the registry and the shown list however the panel goes (hidden, destroyed
    /// directly, or with its scene). Final, so no panel can skip it: a panel's own clean-up
    /// goes in OnPanelDestroy.
    void OnDestroy() final;

  protected:
    /// The panel's own clean-up as it is destroyed, once it has left the registry.
    virtual void OnPanelDestroy() {}
};

/// Base of a panel class T: its `Fields(V&)` names what the template sets (buttons, texts,
/// images, objects, authored values), read by the template reader and by the runner alike.
/// `Base` is UIElement or a shared panel base derived from it.
template <class T, class Base = UIElement>
class Panel : public Base {
  public:
    void VisitFields(PanelFields& fields) override { static_cast<T*>(this)->Fields(fields); }
};

}  // namespace slidegate
