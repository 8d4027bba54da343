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
    for (const char* panel : {"UIHome", "UILevel", "UIInGame"})
        if (auto* view = dynamic_cast<KeyCountView*>(GameUI::Instance()->Get(panel)))
            view->RefreshKeyText();
}

}  // namespace slidegate
