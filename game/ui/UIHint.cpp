// UIHint.cpp: both buttons click and close the popup.
#include "game/ui/UIHint.h"

#include "game/audio/AudioManager.h"

namespace slidegate {

void UIHint::Awake() {
    UIElement::Awake();
    for (const auto* button : {&_btnBack, &_btnDone})
        if (*button)
            (*button)->onClick.Add([this] {
                if (AudioManager::instance) AudioManager::instance->ClickButton();
                Hide();
            });
}

}  // namespace slidegate
