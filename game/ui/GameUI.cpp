// GameUI.cpp: the scene's panel registry: panels by class, and the shown ones, topmost last.
#include "game/ui/GameUI.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/NodeCopy.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PanelKeys.h"

namespace slidegate {
namespace {

std::optional<sg::Assets::FoundFile> TemplateFile(std::string_view folder,
                                                  std::string_view panelClass) {
    return sg::Assets::FindFile(std::string(folder) + std::string(panelClass), {"json"});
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

/// A panel built from its template once for each version of its file and kept detached, with
/// the errors of reading, building and checking it. Every level start and restart makes the
/// same panels again: copying the built tree costs a fraction of reading and checking the
/// template each time.
struct PanelPrototype {
    std::filesystem::file_time_type written;
    bool read = false;
    std::unique_ptr<sg::Node> tree;
    std::optional<sg::TreeCopyPlan> plan;  // how to copy the tree; empty when it cannot be
    std::vector<std::string> errors;
};

const PanelPrototype& Prototype(const sg::Assets::FoundFile& file) {
    static std::map<std::string, PanelPrototype, std::less<>> prototypes;
    PanelPrototype& entry = prototypes[file.path.string()];
    if (entry.read && entry.written == file.written) return entry;
    entry = PanelPrototype{};
    entry.written = file.written;
    const auto panelTemplate = sg::NodeTemplate::FromFile(file.path.string(), entry.errors);
    if (!panelTemplate) return entry;  // not kept: read again on the next request
    entry.read = true;
    entry.tree = panelTemplate->BuildOne(&entry.errors);
    if (!entry.tree) return entry;
    CheckSprites(*entry.tree, file.path.string(), entry.errors);
    entry.plan = sg::TreeCopyPlan::Make({entry.tree.get()});
    return entry;
}

}  // namespace

void GameUI::Awake() {
    Singleton<GameUI>::Awake();
    if (Current.get() != this) return;
    FrontPanel = CreatePanel("FrontPanel", {1, 1, 1, 0});
    BehindPanel = CreateBehindPanel();
}

sg::Node* GameUI::CreateBehindPanel() {
    sg::Node* dimmer = CreatePanel("BehindPanel", {0, 0, 0, 0.75f});
    dimmer->AddComponent<sg::Button>()->onClick.Add([this] { HideOnTop(); });
    return dimmer;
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
    const PanelPrototype& prototype = Prototype(*file);
    for (const auto& error : prototype.errors)
        sg::Log::Error(error);
    if (!prototype.plan) return nullptr;
    auto built = prototype.plan->Copy();
    sg::Node* copy = built.front().get();
    node()->AddChild(std::move(built.front()));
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

void GameUI::Forget(UIElement* element) {
    Unregister(element);
    auto it = std::find(ActiveElements.begin(), ActiveElements.end(), element);
    if (it == ActiveElements.end()) return;
    ActiveElements.erase(it);
    if (GoingAway()) return;
    // A panel destroyed while shown takes the dimmer under it along: a new one stands in.
    if (BehindPanel && BehindPanel->IsDestroyPending()) BehindPanel = CreateBehindPanel();
    PlaceBehindPanel();
    FollowTopWithKeys();
}

bool GameUI::GoingAway() const {
    if (IsDestroyPending()) return true;
    for (const sg::Node* n = node(); n; n = n->parent())
        if (n->IsDestroyPending()) return true;
    return false;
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
    auto panelTemplate = sg::NodeTemplate::FromFile(file->path.string(), errors);
    if (!panelTemplate) return errors;
    auto built = panelTemplate->BuildOne(&errors);
    if (!built) {
        errors.push_back(file->path.string() + ": builds nothing");
        return errors;
    }
    CheckSprites(*built, file->path.string(), errors);
    bool hasPanel = false;
    for (const auto& component : built->components())
        hasPanel = hasPanel || component->ClassName() == panelClass;
    if (!hasPanel)
        errors.push_back(file->path.string() + ": the root has no " + std::string(panelClass) +
                         " component");
    return errors;
}

}  // namespace slidegate
