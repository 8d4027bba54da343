// PanelKeys.cpp: the topmost shown panel takes the keys; its close or back button takes Escape.
#include "game/ui/PanelKeys.h"

#include "game/ui/GameUI.h"
#include "game/ui/PanelFields.h"

namespace slidegate {
namespace {

/// The names panels give the button that shuts them or goes back a screen.
constexpr const char* kCloseButtons[] = {"btnClose", "btn_close", "_btnClose", "btn_back",
                                         "_btnBack"};

}  // namespace

sg::FocusScope PanelKeyScope(const GameUI& ui) {
    if (ui.ActiveElements.empty() || (ui.FrontPanel && ui.FrontPanel->activeSelf())) return {};
    UIElement* top = ui.ActiveElements.back();
    sg::FocusScope scope;
    // The holder holds what the panel shows; the dimmer behind it is no button of its own.
    scope.root = top->holder ? top->holder.get() : top->node();
    scope.arrowsSwipe = top->ArrowKeysSwipe();
    PanelFields fields(PanelFields::Collect::ButtonsOnly);
    top->VisitFields(fields);
    for (const char* name : kCloseButtons)
        if (sg::Button* close = fields.Button(name)) {
            scope.close = close;
            break;
        }
    return scope;
}

}  // namespace slidegate
