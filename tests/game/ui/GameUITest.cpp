// The panel registry: panels made from their templates, the shown list, the dimmer's place,
// the input blocker, and the checks a shipped template must pass.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/asset/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/NodeCopy.h"
#include "engine/scene/NodeTemplate.h"
#include "game/audio/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/scenes/GameSetup.h"
#include "game/ui/GameUI.h"
#include "game/ui/UILoading.h"
#include "tests/game/frame/FrameFixture.h"

using namespace slidegate;

namespace {

// Drives the panel registry through small panel classes whose templates are written to a temporary
// folder and put in place of the shipped ones by asset overrides. The three flags choose whether a
// panel wants the dimmer, destroys itself on hiding, and must be closed by hand, so each derived
// class stands for one combination. The fixture registers the classes and writes their templates
// before it takes the GameUI instance; tests then get, show, hide or destroy panels and look at
// the shown list and the node tree. Further tests walk the shipped templates for build errors,
// unanswered buttons and faulty copies.
template <bool Dimmer, bool Destroy, bool Manual = true>
class TestPanel : public Panel<TestPanel<Dimmer, Destroy, Manual>> {
  public:
    template <class V>
    void Fields(V& v) {
        // The base depends on the template parameters, so the inherited name is only found through
        // this->; without it the call does not compile.
        this->ElementFields(v);
    }
    bool ManualHide() const override { return Manual; }
    bool DestroyOnHide() const override { return Destroy; }
    bool UseBehindPanel() const override { return Dimmer; }
};
// A panel with one field of each kind the runner reports.
class Kinds : public Panel<Kinds> {
  public:
    sg::Ref<sg::Text> txt;
    sg::Ref<sg::Image> icon;
    sg::Ref<sg::Node> notice;
    sg::Ref<sg::Button> btn;
    int price = 0;
    float rate = 0;
    // The template in the field report test sets this and the caption, yet the expected report
    // holds neither: they are visited but left out.
    bool flag = false;
    std::string caption;
    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("txt", txt);
        v("icon", icon);
        v("notice", notice);
        v("btn", btn);
        v("price", price);
        v("rate", rate);
        v("flag", flag);
        v("caption", caption);
    }
    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return false; }
};
// Distinct class names, as the registry keys panels by class.
class DimA : public TestPanel<true, false> {};
// Wants the dimmer and destroys its node on hiding, so the dimmer has to be moved out before that
// node goes.
class DimB : public TestPanel<true, true> {};
class Plain : public TestPanel<false, false> {};
class Gone : public TestPanel<false, true> {};
// The one test panel whose ManualHide is false, which lets HideOnTop close it.
class Loose : public TestPanel<false, false, false> {};
// A panel with clean-up of its own when it is destroyed.
class Tidy : public TestPanel<false, false> {
  public:
    // Static, so the count outlives the panel whose destruction it records. A test that reads it
    // sets it to zero first.
    static inline int cleanedUp = 0;

  protected:
    void OnPanelDestroy() override { ++cleanedUp; }
};

struct GameUITest : frametest::FrameFixture {
    // The process id keeps test processes running side by side from overwriting or removing each
    // other's templates.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("slidegate-gameui-" + std::to_string(getpid()));
    GameUI* ui = nullptr;

    void SetUp() override {
        FrameFixture::SetUp();
        std::filesystem::create_directories(dir);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with ui still
        // null.
        ASSERT_TRUE(SetUpGame());
        sg::ComponentRegistry::Register<DimA>();
        sg::ComponentRegistry::Register<DimB>();
        sg::ComponentRegistry::Register<Plain>();
        sg::ComponentRegistry::Register<Gone>();
        sg::ComponentRegistry::Register<Loose>();
        sg::ComponentRegistry::Register<Tidy>();
        // Each name serves as node name, component class and first part of the holder's path, as
        // in "DimA/Holder". The holder is saved inactive, so a panel starts hidden until Show.
        for (const char* name : {"DimA", "DimB", "Plain", "Gone", "Loose", "Tidy"})
            Template(name, std::string(R"({"name":")") + name + R"(","components":{")" + name +
                               R"(":{"holder":")" + name + R"(/Holder"}},)" +
                               R"("children":[{"name":"Holder","active":false}]})");
        ui = GameUI::Instance();
        Frames(1);
    }
    void TearDown() override {
        // The overrides go before the folder does, so none is left naming a deleted file for a
        // later test.
        sg::Assets::ClearOverrides();
        std::filesystem::remove_all(dir);
        FrameFixture::TearDown();
    }
    void Template(const std::string& name, const std::string& json) {
        const auto file = dir / (name + ".json");
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before the override names the file. A second call with the same name replaces
        // the earlier template.
        std::ofstream(file) << json;
        sg::Assets::SetOverride("GameUI/" + name, file);
    }
    UIElement* Shown(const char* name) {
        UIElement* panel = ui->Get(name);
        panel->Show();
        return panel;
    }
};

/// A node tree as JSON: each node's own state, its components with their fields (references
/// as node paths), its children.
sg::Json Describe(sg::Node& node) {
    const auto vec = [](sg::Vec3 v) { return sg::Json::array({v.x, v.y, v.z}); };
    sg::Json components = sg::Json::array();
    for (const auto& component : node.components()) {
        const auto* copier = sg::ComponentRegistry::FindCopier(component->ClassName());
        // A component class without a registered copier is still listed, with null fields, so a
        // missing or extra component shows up in a comparison.
        components.push_back({{"class", component->ClassName()},
                              {"enabled", component->enabled()},
                              {"fields", copier ? copier->writeFields(*component) : sg::Json()}});
    }
    sg::Json children = sg::Json::array();
    for (const auto& child : node.children())
        children.push_back(Describe(*child));
    // Both active flags are kept because they can differ: a node that is itself active is inactive
    // in the hierarchy under a switched-off parent.
    return {{"name", node.name},
            {"tag", node.tag},
            {"layer", node.layer()},
            {"activeSelf", node.activeSelf()},
            {"activeInHierarchy", node.activeInHierarchy()},
            {"position", vec(node.localPosition())},
            {"scale", vec(node.localScale())},
            {"rotation", vec(node.localEulerAngles())},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

}  // namespace

TEST_F(GameUITest, GetMakesOnePanelPerClassAndADestroyedOneAnew) {
    UIElement* plain = ui->Get("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(ui->Get("Plain"), plain);
    // Looking up by type and by name must lead to the same object, not to two panels of one class.
    EXPECT_EQ(ui->Get<Plain>(), plain);
    EXPECT_EQ(ui->Get("NoSuchPanel"), nullptr);

    sg::Ref<sg::Node> first = Shown("Gone")->node();
    EXPECT_TRUE(first->Find("Holder")->activeSelf());
    ui->Get("Gone")->Hide();
    // Hiding this panel destroys its node, and the frame lets that destruction take effect; the
    // reference then reads as empty.
    Frames(1);
    EXPECT_FALSE(first);
    UIElement* again = ui->Get("Gone");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->node()->Find("Holder")->activeSelf());  // made hidden, as saved

    Shown("Plain");
    plain->Hide();
    EXPECT_EQ(ui->Get("Plain"), plain);  // kept, only switched off
    EXPECT_FALSE(plain->holder->activeSelf());
}

TEST_F(GameUITest, APanelWhoseNodeIsDestroyedLeavesTheRegistryAndTheShownList) {
    // Destroyed directly, not hidden: whether it hides by destroying itself or not, and whether
    // it cleans up after itself or not, nothing of it is left to find.
    Tidy::cleanedUp = 0;
    // Plain is kept when hidden, Gone destroys itself when hidden, and Tidy overrides
    // OnPanelDestroy, so the registry must drop a panel even when the class has its own clean-up.
    for (const char* name : {"Plain", "Gone", "Tidy"}) {
        sg::Ref<UIElement> panel = Shown(name);
        sg::Destroy(panel->node());
        Frames(1);
        ASSERT_FALSE(panel) << name;
        EXPECT_FALSE(ui->Elements.contains(name)) << name;
        EXPECT_EQ(ui->ActiveCount(), 0) << name;
        UIElement* again = ui->Get(name);
        ASSERT_NE(again, nullptr) << name;
        // The registry must hand out a new panel here, not the old one still waiting to be
        // destroyed.
        EXPECT_FALSE(again->IsDestroyPending()) << name;
        again->Show();
        EXPECT_EQ(ui->ShownNames(), std::vector<std::string>{name});
        again->Hide();
    }
    // Two Tidy panels were made, but only the first was destroyed; the second was merely hidden,
    // which keeps it. The count is therefore 1.
    EXPECT_EQ(Tidy::cleanedUp, 1);

    // The dimmer under a panel destroyed while shown does not go with it.
    UIElement* a = Shown("DimA");
    sg::Ref<UIElement> b = Shown("DimB");
    // The dimmer is a child of this node at the moment, so it would be destroyed along with it
    // unless it is moved out first.
    sg::Destroy(b->node());
    Frames(1);
    ASSERT_TRUE(ui->BehindPanel);
    EXPECT_EQ(ui->ShownNames(), std::vector<std::string>{"DimA"});
    EXPECT_EQ(ui->BehindPanel->parent(), a->node());
    // No shown panel wants the dimmer after this, so it must end up switched off under the GameUI
    // node.
    sg::Destroy(a->node());
    Frames(1);
    ASSERT_TRUE(ui->BehindPanel);
    EXPECT_FALSE(ui->BehindPanel->activeSelf());
    EXPECT_EQ(ui->BehindPanel->parent(), ui->node());
    EXPECT_EQ(ui->ActiveCount(), 0);
}

TEST_F(GameUITest, TheDimmerSitsUnderTheUpperPanelThatWantsIt) {
    UIElement* a = Shown("DimA");
    Shown("Plain");
    ASSERT_TRUE(ui->BehindPanel->activeSelf());
    // Plain lies on top but does not want the dimmer, so it stays with DimA, the uppermost panel
    // that does.
    EXPECT_EQ(ui->BehindPanel->parent(), a->node());
    // As the first child it comes before the panel's own content in sibling order, and so lies
    // beneath it.
    EXPECT_EQ(a->node()->children().front().get(), ui->BehindPanel.get());

    UIElement* b = Shown("DimB");
    EXPECT_EQ(ui->BehindPanel->parent(), b->node());
    EXPECT_EQ(b->node()->children().front().get(), ui->BehindPanel.get());
    b->Hide();
    // No frame has run since the hide: the dimmer has to move back within the call itself, as
    // DimB's node is on its way out.
    EXPECT_EQ(ui->BehindPanel->parent(), a->node());

    a->Hide();
    EXPECT_FALSE(ui->BehindPanel->activeSelf());
    EXPECT_EQ(ui->BehindPanel->parent(), ui->node());
    a->Show();
    EXPECT_EQ(ui->BehindPanel->parent(), a->node());
}

TEST_F(GameUITest, TappingTheDimmerClosesOnlyAPanelThatAllowsIt) {
    Shown("DimA");
    // DimA has to be closed by hand, so the press leaves it shown.
    ui->BehindPanel->GetComponent<sg::Button>()->Press();
    EXPECT_EQ(ui->ShownNames(), (std::vector<std::string>{"DimA"}));
    Shown("Loose");
    // Loose is on top and may be closed this way; DimA beneath it must not be closed along with
    // it.
    ui->HideOnTop();
    EXPECT_EQ(ui->ShownNames(), (std::vector<std::string>{"DimA"}));
}

TEST_F(GameUITest, ShowingTwiceKeepsOnePlaceAndACallbackRunsOnEveryHide) {
    int hidden = 0;
    UIElement* plain = ui->Get("Plain");
    plain->Show([&] { ++hidden; });
    Shown("DimA");
    plain->Show();
    // Showing Plain again neither adds a second entry nor lifts it above DimA.
    EXPECT_EQ(ui->ShownNames(), (std::vector<std::string>{"Plain", "DimA"}));
    plain->Hide();
    plain->Show();
    plain->Hide();
    plain->Hide();  // not shown: the callback still runs
    // The callback given once stays in place through later Show calls that pass none. It runs on
    // the first hide, on the hide after the second showing, and on the hide of a panel already
    // hidden: 3.
    EXPECT_EQ(hidden, 3);
    ui->HideAll();
    EXPECT_EQ(ui->ActiveCount(), 0);
}

TEST_F(GameUITest, TheBlockerGoesAboveEveryPanelAndBackBelow) {
    Shown("Plain");
    ui->Block(true);
    EXPECT_TRUE(ui->FrontPanel->activeSelf());
    // Last among the children means above every panel; the unblocked state puts it first, below
    // them all.
    EXPECT_EQ(ui->node()->children().back().get(), ui->FrontPanel.get());
    ui->Block(false);
    EXPECT_FALSE(ui->FrontPanel->activeSelf());
    EXPECT_EQ(ui->node()->children().front().get(), ui->FrontPanel.get());
}

TEST_F(GameUITest, ABrokenTemplateNamesItsFileAndField) {
    // Each case pairs one broken template with a piece of the message it must cause: a misspelt
    // field, an unknown picture, and a root without the panel's own component.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"name":"Plain","components":{"Plain":{"holdr":"Plain"}}})", "\"holdr\""},
        {R"({"name":"Plain","components":{"Plain":{},"Image":{"sprite":"nope"}}})",
         "field \"sprite\" names no picture \"nope\""},
        {R"({"name":"Plain","components":{"Image":{}}})", "the root has no Plain component"},
    };
    for (const auto& c : cases) {
        Template("Plain", c.json);
        const auto errors = CheckPanelTemplate("Plain");
        // Must be fatal, because the lines below read the first error of the list.
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors.front().find("Plain.json"), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
    }
}

TEST_F(GameUITest, EveryShippedTemplateBuildsCleanly) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sg::Assets::Root() / "GameUI")) {
        const std::string panel = entry.path().stem().string();
        // Comparing with an empty list, rather than testing for emptiness, prints the errors
        // themselves on failure.
        EXPECT_EQ(CheckPanelTemplate(panel), std::vector<std::string>{}) << panel;
        ++checked;
    }
    // An empty folder would otherwise pass without a single template having been checked.
    EXPECT_GT(checked, 0);
}

namespace {

/// Every string of a JSON value, however deep (the node paths a component's fields name).
void Strings(const sg::Json& value, std::set<std::string>& out) {
    // Only values are gathered, not object keys, since iterating a JSON object yields its values.
    if (value.is_string()) out.insert(value.get<std::string>());
    // Iterating a plain JSON value such as a number yields that value itself once, so without the
    // is_structured check the recursion would never end.
    for (const auto& item : value)
        if (value.is_structured()) Strings(item, out);
}

/// The paths of the template's nodes that carry a button but only the widgets around it (no
/// behaviour of their own) and that no component's field names: buttons nothing answers.
void UnwiredButtons(const sg::Json& node, const std::string& parent,
                    const std::set<std::string>& named, std::vector<std::string>& out) {
    // Paths have no leading slash and start at the root's name, as in "Kinds/Holder/Btn", the form
    // in which component fields name nodes.
    const std::string path =
        parent.empty() ? node.value("name", "") : parent + "/" + node.value("name", "");
    const sg::Json components = node.value("components", sg::Json::object());
    bool widgetsOnly = true;
    // One component of another kind is enough to clear this, as that component may answer the
    // button without any field naming it.
    for (const auto& [kind, fields] : components.items())
        widgetsOnly = widgetsOnly && (kind == "RectTransform" || kind == "Image" ||
                                      kind == "Text" || kind == "Button");
    if (components.contains("Button") && widgetsOnly && !named.count(path)) out.push_back(path);
    for (const auto& child : node.value("children", sg::Json::array()))
        UnwiredButtons(child, path, named, out);
}

void NamedPaths(const sg::Json& node, std::set<std::string>& out) {
    // The strings include captions and picture names as well as paths. That does little harm,
    // since a button is matched only by its full path.
    const sg::Json components = node.value("components", sg::Json::object());
    for (const auto& [kind, fields] : components.items())
        Strings(fields, out);
    for (const auto& child : node.value("children", sg::Json::array()))
        NamedPaths(child, out);
}

}  // namespace

TEST_F(GameUITest, EveryButtonOfAShippedTemplateIsAnsweredBySomething) {
    for (const auto& entry : std::filesystem::directory_iterator(sg::Assets::Root() / "GameUI")) {
        SCOPED_TRACE(entry.path().filename().string());
        const sg::Json tree = sg::Json::parse(std::ifstream(entry.path()));
        std::set<std::string> named;
        // The whole tree is read for names first: a component may name a button in any other
        // branch, so the search for unwired ones needs the finished set.
        NamedPaths(tree, named);
        std::vector<std::string> unwired;
        UnwiredButtons(tree, "", named, unwired);
        EXPECT_EQ(unwired, std::vector<std::string>{});
    }
}

TEST_F(GameUITest, ACopiedPanelStartsExactlyAsAFreshlyBuiltOne) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sg::Assets::Root() / "GameUI")) {
        std::vector<std::string> errors;
        const auto panelTemplate = sg::NodeTemplate::FromFile(entry.path().string(), errors);
        ASSERT_TRUE(panelTemplate) << entry.path();
        // One tree stays untouched as the yardstick while the other serves as the source of the
        // copies.
        auto fresh = panelTemplate->BuildOne(&errors);
        auto original = panelTemplate->BuildOne(&errors);
        ASSERT_TRUE(fresh && original) << entry.path();
        // Two copies from one plan, as every level start makes: a reference of the second
        // left pointing into the original or into the first copy now reads empty.
        const auto plan = sg::TreeCopyPlan::Make({original.get()});
        ASSERT_TRUE(plan) << entry.path();
        auto first = plan->Copy();
        auto second = plan->Copy();
        ASSERT_EQ(second.size(), 1u) << entry.path();
        // Both trees must go before the comparison. While they live, a reference wrongly pointing
        // into them would still resolve and could hide the mistake.
        original.reset();
        first.clear();
        // References are written as paths, so equal trees compare equal although their nodes are
        // different objects.
        EXPECT_EQ(Describe(*second.front()), Describe(*fresh)) << entry.path();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(GameUITest, APanelIsMadeAnewFromItsTemplateOnceTheFileChanges) {
    Template("Kinds", R"({"name":"Kinds","components":{"Kinds":{"holder":"Kinds/Holder",)"
                      R"("price":5,"txt":"Kinds/Holder/Txt"}},"children":[{"name":"Holder",)"
                      R"("active":false,"children":[{"name":"Txt","components":{"Text":{}}}]}]})");
    sg::ComponentRegistry::Register<Kinds>();
    auto* first = ui->Get<Kinds>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->price, 5);
    ASSERT_TRUE(first->txt);
    // The reference names the panel's own text, not one of a kept copy.
    EXPECT_EQ(first->txt->node()->parent()->parent(), first->node());
    // Taken off the registry by hand before it is destroyed, so the next Get has to build a panel
    // rather than return this one.
    ui->Unregister(first);
    sg::Destroy(first->node());
    Frames(1);
    const auto file = dir / "Kinds.json";
    const auto before = std::filesystem::last_write_time(file);
    Template("Kinds", R"({"name":"Kinds","components":{"Kinds":{"holder":"Kinds/Holder",)"
                      R"("price":7}},"children":[{"name":"Holder","active":false}]})");
    // Both writes can fall within one tick of the file clock and leave the same time. Setting it
    // one second past the first makes the change visible.
    std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
    auto* second = ui->Get<Kinds>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->price, 7);
    // The new template names no text, so a reference that is still set would have come from the
    // old one.
    EXPECT_FALSE(second->txt);
}

TEST_F(GameUITest, TheSettingsPanelAppliesTheRecordsSwitchesAsItOpens) {
    Game::Launch();
    Game::Data->Load<UserData>().musicOn = false;
    // Music is switched on first, so the zero volume below can only come from the panel applying
    // the record.
    AudioManager::ChangeBGSound(true);
    UIElement* settings = Shown("UISetting");
    Frames(1);
    EXPECT_EQ(AudioManager::BgmVolume(), 0);
    PanelFields fields;
    settings->VisitFields(fields);
    EXPECT_EQ(fields.Report()["btn_music"]["sprite"], "music_off");
    // The sound switch was not touched, which shows that each button follows its own setting.
    EXPECT_EQ(fields.Report()["btn_sound"]["sprite"], "sound_on");

    // Closing leads home and ends the panel: the next opening reads the record afresh.
    fields.Button("btn_close")->Press();
    EXPECT_EQ(ui->ShownNames(), std::vector<std::string>{"UIHome"});
    Game::Data->Load<UserData>().musicOn = true;
    Shown("UISetting");
    Frames(1);
    EXPECT_GT(AudioManager::BgmVolume(), 0);
}

TEST_F(GameUITest, TheLoadingKnobWaitsAtItsLeastPlaceAndTheBarEndsOnTheDurationsFrame) {
    Template("UILoading", R"({"name":"UILoading","components":{"UILoading":{
        "holder":"UILoading/Holder","sizeX":800,"minPosX":100,"duration":2,
        "fillBar":"UILoading/Holder/Fill","knob":"UILoading/Holder/Knob",
        "curves":[{"keys":[{"x":0,"y":0},{"x":1,"y":1}]}]}},
      "children":[{"name":"Holder","active":false,"children":[
        {"name":"Fill","components":{"Image":{"fillAmount":0}}},
        {"name":"Knob","components":{"RectTransform":{"anchoredPosition":{"x":0,"y":7}}}}]}]})");
    auto* loading = ui->Get<UILoading>();
    ASSERT_NE(loading, nullptr);
    int loaded = 0;
    bool ranAtOnce = false;
    loading->Load([&] { ranAtOnce = loading->holder->activeSelf(); }, [&] { ++loaded; });
    // The first callback runs inside Load, before any frame, and the panel is already visible by
    // then.
    EXPECT_TRUE(ranAtOnce);
    // Frames of 1/8 s add up exactly: the bar is full in the 16th.
    std::vector<float> knobX;
    for (int frame = 1; frame <= 16; ++frame) {
        engine->Frame(0.125);
        knobX.push_back(loading->knob->anchoredPosition().x);
        // The second callback must wait until 16 frames of 0.125 s fill the duration of 2 s; no
        // earlier frame may run it.
        EXPECT_EQ(loaded, frame == 16 ? 1 : 0) << frame;
    }
    EXPECT_EQ(knobX[0], 100);  // 1/16 of 800 is below the least place
    EXPECT_EQ(knobX[1], 100);  // 2/16 reaches it
    // The index is one less than the frame: frame 3 gives 3/16 of 800, which is 150 and above the
    // least place of 100. Frame 16 gives the full 800.
    EXPECT_EQ(knobX[2], 150);
    EXPECT_EQ(knobX[15], 800);
    // Only x is driven; y keeps the 7 from the template.
    EXPECT_EQ(loading->knob->anchoredPosition().y, 7);
    EXPECT_FLOAT_EQ(loading->fillBar->fillAmount, 1);
    EXPECT_FALSE(loading->isLoading);
    engine->Frame(0.125);
    // One more frame after the end must not run the callback again.
    EXPECT_EQ(loaded, 1);
}

TEST_F(GameUITest, ThePanelsFieldsAreReportedByKindAndItsButtonsFoundByName) {
    sg::ComponentRegistry::Register<Kinds>();
    Template("Kinds", R"({"name":"Kinds","components":{"Kinds":{"holder":"Kinds/Holder",
        "txt":"Kinds/Holder/Txt","icon":"Kinds/Holder/Icon","notice":"Kinds/Holder/Notice",
        "btn":"Kinds/Holder/Btn","price":50,"rate":1.5,"flag":true,"caption":"x"}},
      "children":[{"name":"Holder","active":false,"children":[
        {"name":"Txt","components":{"Text":{"text":"Level 3"}}},
        {"name":"Icon","components":{"Image":{"sprite":"coin"}}},
        {"name":"Notice","active":false},
        {"name":"Btn","components":{"Button":{"interactable":false}}}]}]})");
    UIElement* panel = Shown("Kinds");
    PanelFields fields;
    panel->VisitFields(fields);
    // A text is reported by its content, an image by its picture's name, a node by whether it is
    // active, and a button by whether it can be pressed. The holder reads true because the panel
    // is shown.
    EXPECT_EQ(fields.Report(), sg::Json::parse(R"({"holder":true,"txt":"Level 3","icon":"coin",
        "notice":false,"btn":{"pressable":false},"price":50,"rate":1.5})"));
    ASSERT_NE(fields.Button("btn"), nullptr);
    EXPECT_FALSE(fields.Button("btn")->Press());
    // The field exists but is a text, so looking it up as a button finds nothing.
    EXPECT_EQ(fields.Button("txt"), nullptr);
}
