// DraggableHeader.cpp
#include "game/ui/DraggableHeader.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiLayout.h"
#include "game/board/GameManager.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/ui/UILevel.h"

namespace slidegate {

// Lets a developer drag a popup and jump to a typed level. Awake either hides the popup or wires
// its button to Reload, which checks the text before it changes the player's record. Pointer
// events go to Follow, which turns screen pixels into an offset from the parent's centre.
void DraggableHeader::Awake() {
    // A developer's tool: without the shortcuts none of the popup shows, its field and button
    // included (they would do nothing).
    if (!Game::DevShortcuts) {
        if (popupRectTransform) popupRectTransform->node()->SetActive(false);
        node()->SetActive(false);
        return;
    }
    if (btnReload) btnReload->onClick.Add([this] { Reload(); });
}

void DraggableHeader::Reload() {
    if (!input) return;
    const std::string& typed = input->text;
    int level = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), level);
    // The end test refuses trailing text, so "12a" is ignored instead of read as 12; a number too
    // big for an int sets error.
    if (typed.empty() || error != std::errc{} || end != typed.data() + typed.size()) return;
    if (level < 1 || level > UILevel::ShippedLevelCount()) {
        sg::Log::Warning("No level " + typed + " to jump to");
        return;
    }
    GameManager* game = GameManager::Instance();
    // Typed levels count from 1 and mapLevel from 0: typing 5 stores 4.
    game->userData->mapLevel = level - 1;
    game->Reset();
}

void DraggableHeader::Follow(sg::Vec2 screenPoint) {
    if (!popupRectTransform) return;
    sg::Node* parent = popupRectTransform->node()->parent();
    if (!parent) return;
    const sg::ScreenState& screen = sg::Engine::Current().screen();
    for (const auto& item : sg::LayOutInterface(
             {static_cast<float>(screen.width), static_cast<float>(screen.height)})) {
        // The scale is a divisor below, so it must be positive. With a parent at x 100, 800 wide
        // and scale 2, a pointer at x 700 gives (700 - 100 - 400) / 2 = 100.
        if (item.node != parent || item.scale <= 0) continue;
        // The popup is anchored at its parent's centre.
        popupRectTransform->SetAnchoredPosition(
            {(screenPoint.x - item.rect.x - item.rect.width / 2) / item.scale,
             (screenPoint.y - item.rect.y - item.rect.height / 2) / item.scale});
        return;
    }
}

}  // namespace slidegate
