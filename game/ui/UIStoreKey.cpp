// UIStoreKey.cpp: adding and taking back a key, and redrawing the key counts shown.
#include "game/ui/UIStoreKey.h"

#include "game/frame/UserData.h"
#include "game/ui/GameUI.h"
#include "game/ui/KeyCountView.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

void UIStoreKey::Awake() {
    UIElement::Awake();
    Wire(_btnGetKey, [this] { AddKey(); });
    Wire(_btnSubKey, [this] { SubKey(); });
    Wire(_btnClose, [this] { Close(); });
}

void UIStoreKey::AddKey() {
    PlayClick();
    Record().heart += 1;
    RefreshKeyTexts();
}

void UIStoreKey::SubKey() {
    PlayClick();
    UserData& record = Record();
    if (record.heart > 0) record.heart -= 1;
    RefreshKeyTexts();
}

void UIStoreKey::Close() {
    PlayClick();
    Hide();
}

void UIStoreKey::RefreshKeyTexts() {
    // Only panels that exist: one made later reads the count as it is made, so none is built
    // from its template just to be redrawn.
    const auto& panels = GameUI::Instance()->Elements;
    for (const char* panel : {"UIHome", "UILevel", "UIInGame"})
        if (auto it = panels.find(panel); it != panels.end())
            if (auto* view = dynamic_cast<KeyCountView*>(it->second)) view->RefreshKeyText();
}

}  // namespace slidegate
