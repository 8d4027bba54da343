// GameUI.cpp: the scene's panel registry: panels by class, and the shown ones, topmost last.
#include "game/ui/GameUI.h"

#include <algorithm>
#include <map>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PanelKeys.h"

namespace slidegate {
namespace {

std::optional<std::filesystem::path> TemplateFile(std::string_view folder,
                                                  std::string_view panelClass) {
    return sg::Assets::ResolveFile(std::string(folder) + std::string(panelClass), {"json"});
}

/// A panel's template, read once for each version of its file: every level start and restart
/// builds the same panels again, and reading a large template costs more than building it.
const sg::NodeTemplate* ReadTemplate(const std::filesystem::path& file,
                                     std::vector<std::string>& errors) {
    struct Read {
        std::filesystem::file_time_type written;
        std::unique_ptr<sg::NodeTemplate> parsed;
    };
    static std::map<std::string, Read, std::less<>> read;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    Read& entry = read[file.string()];
    if (!entry.parsed || error || entry.written != written) {
        entry.parsed = sg::NodeTemplate::FromFile(file.string(), errors);
        entry.written = written;
    }
    return entry.parsed.get();
}

/// Errors for every picture of the tree that the build's art does not hold.
void CheckSprites(sg::Node& root, const std::string& source, std::vector<std::string>& errors) {
    root.Walk([&](sg::Node& node) {
        for (auto* image : node.GetComponents<sg::Image>())
            if (!image->sprite.empty() &&
                !sg::Assets::ResolveFile("Icons/" + image->sprite, {"svg"}))
                errors.push_back(source + ": node \"" + node.name + "\": field \"sprite\" names " +
                                 "no picture \"" + image->sprite + "\"");
        return true;
    });
}

}  // namespace

void GameUI::Awake() {
    Singleton<GameUI>::Awake();
    if (Current.get() != this) return;
    FrontPanel = CreatePanel("FrontPanel", {1, 1, 1, 0});
    BehindPanel = CreatePanel("BehindPanel", {0, 0, 0, 0.75f});
    BehindPanel->AddComponent<sg::Button>()->onClick.Add([this] { HideOnTop(); });
}

sg::Node* GameUI::CreatePanel(const char* name, sg::Color color) {
    sg::Node* panel = node()->AddChild(sg::Node::Create(name));
    SetParent(panel, node());
    panel->AddComponent<sg::Image>()->color = color;
    auto* rect = panel->AddComponent<sg::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // Overhangs by 2 units on every side so no seam shows at the screen's edge.
    rect->SetSizeDelta({4, 4});
    panel->SetActive(false);
    return panel;
}

void GameUI::SetParent(sg::Node* target, sg::Node* parent) {
    target->SetParent(parent, false);
    target->SetLocalScale({1, 1, 1});
    target->SetLocalPosition({0, 0, 0});
    if (auto* rect = target->GetComponent<sg::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

UIElement* GameUI::Get(std::string_view panelClass) {
    if (auto it = Elements.find(panelClass); it != Elements.end()) return it->second;
    const auto file = TemplateFile(FolderPath, panelClass);
    if (!file) return nullptr;
    std::vector<std::string> errors;
    const sg::NodeTemplate* panelTemplate = ReadTemplate(*file, errors);
    if (!panelTemplate) {
        for (const auto& error : errors)
            sg::Log::Error(error);
        return nullptr;
    }
    auto built = panelTemplate->BuildOne();
    if (!built) return nullptr;
    CheckSprites(*built, file->string(), errors);
    for (const auto& error : errors)
        sg::Log::Error(error);
    sg::Node* copy = built.get();
    node()->AddChild(std::move(built));
    SetParent(copy, node());
    // The copy registered itself as it woke. One made while the scene is still waking (asked
    // for by a creation step, before this registry's node woke) wakes with the scene: it is
    // registered now so it can be shown at once. A template of another class finds nothing.
    if (!Elements.contains(panelClass))
        for (const auto& component : copy->components())
            if (auto* element = dynamic_cast<UIElement*>(component.get());
                element && element->ClassName() == panelClass)
                Register(element);
    auto it = Elements.find(panelClass);
    return it != Elements.end() && it->second->node() == copy ? it->second : nullptr;
}

void GameUI::Submit(UIElement* element) {
    if (std::find(ActiveElements.begin(), ActiveElements.end(), element) != ActiveElements.end())
        return;
    ActiveElements.push_back(element);
    element->node()->SetAsLastSibling();
    PlaceBehindPanel();
    FollowTopWithKeys();
    if (sg::Trace::Enabled())
        sg::Trace::Emit("panel", {{"op", "show"}, {"name", element->ClassName()}});
}

void GameUI::Unsubmit(UIElement* element) {
    auto it = std::find(ActiveElements.begin(), ActiveElements.end(), element);
    if (it == ActiveElements.end()) return;
    ActiveElements.erase(it);
    PlaceBehindPanel();
    FollowTopWithKeys();
    if (sg::Trace::Enabled())
        sg::Trace::Emit("panel", {{"op", "hide"}, {"name", element->ClassName()}});
}

void GameUI::PlaceBehindPanel() {
    if (!BehindPanel) return;
    BehindPanel->SetParent(node(), true);
    auto top = std::find_if(ActiveElements.rbegin(), ActiveElements.rend(),
                            [](UIElement* e) { return e->UseBehindPanel(); });
    if (top == ActiveElements.rend()) {
        BehindPanel->SetActive(false);
        return;
    }
    BehindPanel->SetActive(true);
    SetParent(BehindPanel.get(), (*top)->node());
    BehindPanel->SetAsFirstSibling();
}

void GameUI::FollowTopWithKeys() {
    sg::Engine::Current().GetSystem<sg::KeyFocus>().SetScope(PanelKeyScope(*this));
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

void GameUI::Block(bool value) {
    if (!FrontPanel) return;
    FrontPanel->SetActive(value);
    if (value)
        FrontPanel->SetAsLastSibling();
    else
        FrontPanel->SetAsFirstSibling();
    FollowTopWithKeys();
}

std::vector<std::string> GameUI::ShownNames() const {
    std::vector<std::string> names;
    for (auto* element : ActiveElements)
        names.emplace_back(element->ClassName());
    return names;
}

std::vector<std::string> CheckPanelTemplate(std::string_view panelClass) {
    std::vector<std::string> errors;
    const auto file = TemplateFile("GameUI/", panelClass);
    if (!file) return {"GameUI/" + std::string(panelClass) + ": no template"};
    auto panelTemplate = sg::NodeTemplate::FromFile(file->string(), errors);
    if (!panelTemplate) return errors;
    auto built = panelTemplate->BuildOne(&errors);
    if (!built) {
        errors.push_back(file->string() + ": builds nothing");
        return errors;
    }
    CheckSprites(*built, file->string(), errors);
    bool hasPanel = false;
    for (const auto& component : built->components())
        hasPanel = hasPanel || component->ClassName() == panelClass;
    if (!hasPanel)
        errors.push_back(file->string() + ": the root has no " + std::string(panelClass) +
                         " component");
    return errors;
}

}  // namespace slidegate
