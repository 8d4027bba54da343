// GameUI.h: the panel registry of a scene: panels by class, created from templates
// ("GameUI/<Class>") on first request, and the list of shown panels (topmost last).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class GameUI : public Singleton<GameUI> {
  public:
    std::vector<UIElement*> ActiveElements;
    std::map<std::string, UIElement*, std::less<>> Elements;
    std::string FolderPath = "GameUI/";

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
    void HideOnTop();
    void HideAll();
    int ActiveCount() const { return static_cast<int>(ActiveElements.size()); }
    /// Class names of the shown panels, bottom first.
    std::vector<std::string> ShownNames() const;
};

}  // namespace slidegate
