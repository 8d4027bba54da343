// GameUI.cpp: the scene's panel registry: panels by class, and the shown ones, topmost last.
#include "game/ui/GameUI.h"

#include <algorithm>

#include "engine/core/Trace.h"

namespace slidegate {

UIElement* GameUI::Get(std::string_view panelClass) {
    if (auto it = Elements.find(panelClass); it != Elements.end()) return it->second;
    // Panel templates arrive with the panels themselves; without one there is nothing to show.
    return nullptr;
}

void GameUI::Submit(UIElement* element) {
    if (std::find(ActiveElements.begin(), ActiveElements.end(), element) != ActiveElements.end())
        return;
    ActiveElements.push_back(element);
    element->node()->SetAsLastSibling();
    if (sg::Trace::Enabled())
        sg::Trace::Emit("panel", {{"op", "show"}, {"name", element->ClassName()}});
}

void GameUI::Unsubmit(UIElement* element) {
    auto it = std::find(ActiveElements.begin(), ActiveElements.end(), element);
    if (it == ActiveElements.end()) return;
    ActiveElements.erase(it);
    if (sg::Trace::Enabled())
        sg::Trace::Emit("panel", {{"op", "hide"}, {"name", element->ClassName()}});
}

void GameUI::Register(UIElement* element) {
    Elements.emplace(std::string(element->ClassName()), element);
}

void GameUI::Unregister(UIElement* element) {
    auto it = Elements.find(element->ClassName());
    if (it != Elements.end() && it->second == element) Elements.erase(it);
}

void GameUI::HideOnTop() {
    if (!ActiveElements.empty() && !ActiveElements.back()->ManualHide())
        ActiveElements.back()->Hide();
}

void GameUI::HideAll() {
    while (!ActiveElements.empty())
        ActiveElements.front()->Hide();
}

std::vector<std::string> GameUI::ShownNames() const {
    std::vector<std::string> names;
    for (auto* element : ActiveElements)
        names.emplace_back(element->ClassName());
    return names;
}

}  // namespace slidegate
