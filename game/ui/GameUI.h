// GameUI.h: the panel registry of a scene: panels by class, created from templates
// ("GameUI/<Class>") on first request, the list of shown panels (topmost last), the dimmer
// drawn behind the topmost panel that wants one, and the full-screen input blocker.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Color.h"
#include "game/frame/Singleton.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class GameUI : public Singleton<GameUI> {
  public:
    std::vector<UIElement*> ActiveElements;
    std::map<std::string, UIElement*, std::less<>> Elements;
    /// The input blocker: white with alpha 0, above every panel while on.
    sg::Ref<sg::Node> FrontPanel;
    /// The dimmer: black with alpha 0.75; tapping it runs HideOnTop.
    sg::Ref<sg::Node> BehindPanel;
    std::string FolderPath = "GameUI/";

    void Awake() override;

    /// The registered panel of that class, created from its template on first request;
    /// nullptr when the build has no template for it.
    UIElement* Get(std::string_view panelClass);
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(Get(sg::TypeName<T>()));
    }

    void Submit(UIElement* element);
    void Unsubmit(UIElement* element);
    void Register(UIElement* element);
    void Unregister(UIElement* element);
    /// Drops a panel that is being destroyed, however it goes, from the registry and the shown
    /// list, so nothing later finds it.
    void Forget(UIElement* element);
    /// The dimmer's tap: hides the topmost panel unless it asks to be closed by hand.
    void HideOnTop();
    void HideAll();
    /// Switches the input blocker on (above every panel) or off.
    void Block(bool value);
    int ActiveCount() const { return static_cast<int>(ActiveElements.size()); }
    /// Class names of the shown panels, bottom first.
    std::vector<std::string> ShownNames() const;

    /// Makes `target` a child of `parent` at its parent's origin with scale 1.
    static void SetParent(sg::Node* target, sg::Node* parent);

  private:
    sg::Node* CreatePanel(const char* name, sg::Color color);
    sg::Node* CreateBehindPanel();
    /// The registry's node is on its way out with its scene.
    bool GoingAway() const;
    void PlaceBehindPanel();
    /// Points the keys at the topmost shown panel.
    void FollowTopWithKeys();
};

/// Checks what a panel template file builds: the errors (file and field) of building it and of
/// the pictures it names. Empty when the template is sound.
std::vector<std::string> CheckPanelTemplate(std::string_view panelClass);

}  // namespace slidegate
