// The keys' focus: buttons in reading order, hidden, disabled and off-screen ones skipped, Tab
// wrapping at the ends, arrows moving to the nearest button that way; the first key only shows
// the focus, Enter presses, Escape presses the close button and goes no further, and a pointer
// press hides the focus.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"

using namespace sg;

namespace {

struct KeyFocusTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    KeyFocus& focus = engine.GetSystem<KeyFocus>();
    Node* canvas = nullptr;
    Node* panel = nullptr;
    std::map<std::string, Button*> buttons;
    std::vector<std::string> pressed;

    void SetUp() override {
        engine.screen().width = 1080;
        engine.screen().height = 1920;
        canvas = engine.activeScene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        panel = canvas->CreateChild("Panel");
        panel->AddComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
        // A card of two rows: Yes and No side by side (No a little lower), Close below them.
        // They are made out of reading order on purpose.
        Add("Close", {0, -300});
        Add("No", {200, 10});
        Add("Yes", {-200, 0});
    }
    Button* Add(const std::string& name, Vec2 at) {
        Node* node = panel->CreateChild(name);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetSizeDelta({300, 120});
        rect->SetAnchoredPosition(at);
        node->AddComponent<Image>();
        auto* button = node->AddComponent<Button>();
        button->onClick.Add([this, name] { pressed.push_back(name); });
        return buttons[name] = button;
    }
    std::vector<FocusTarget> Targets() {
        return FocusTargets(LayOutInterface({1080, 1920}), *panel, {1080, 1920});
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const FocusTarget& t : Targets())
            names.push_back(t.button->node()->name);
        return names;
    }
    std::string Focused() { return focus.Shown() ? focus.Shown()->node()->name : "-"; }
    void Keys(std::vector<KeyCode> keys, bool pointer = false) {
        InputFrame frame;
        frame.keysReleased = std::move(keys);
        frame.pointerDown = pointer;
        frame.pointerPosition = {5, 5};
        engine.input().QueueFrame(std::move(frame));
        engine.Frame(1.0 / 60);
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(KeyFocusTest, ButtonsReadInRowsFromTheTopSkippingThoseThatCannotTakeTheFocus) {
    EXPECT_EQ(Order(), (Names{"Yes", "No", "Close"}));
    buttons["No"]->interactable = false;
    EXPECT_EQ(Order(), (Names{"Yes", "Close"}));
    buttons["No"]->interactable = true;
    buttons["Yes"]->node()->SetActive(false);
    EXPECT_EQ(Order(), (Names{"No", "Close"}));
    buttons["Yes"]->node()->SetActive(true);
    buttons["Close"]->node()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -3000});
    EXPECT_EQ(Order(), (Names{"Yes", "No"}));  // off the screen
}

TEST_F(KeyFocusTest, TabWrapsAroundAndArrowsGoToTheNearestButtonThatWay) {
    const auto targets = Targets();
    Button *yes = buttons["Yes"], *no = buttons["No"], *close = buttons["Close"];
    struct Case {
        Button* from;
        int step;
        Button* to;
    };
    for (const Case& c : {Case{yes, 1, no}, Case{no, 1, close}, Case{close, 1, yes},
                          Case{yes, -1, close}, Case{nullptr, 1, yes}, Case{nullptr, -1, close}})
        EXPECT_EQ(StepFocus(targets, c.from, c.step), c.to);
    EXPECT_EQ(StepFocus({}, nullptr, 1), nullptr);
    EXPECT_EQ(MoveFocus(targets, yes, {1, 0}), no);
    EXPECT_EQ(MoveFocus(targets, no, {-1, 0}), yes);
    EXPECT_EQ(MoveFocus(targets, no, {0, -1}), close);
    EXPECT_EQ(MoveFocus(targets, close, {0, 1}), yes);  // the nearer in line of the two above
    EXPECT_EQ(MoveFocus(targets, yes, {0, 1}), yes);    // nothing above: it stays
}

TEST_F(KeyFocusTest, TheFirstKeyShowsTheFocusThenKeysMoveAndPressIt) {
    focus.SetScope({panel, buttons["Close"], false});
    Keys({});
    EXPECT_EQ(Focused(), "-");  // never shown before a key is used
    Keys({KeyCode::Enter});
    EXPECT_EQ(Focused(), "Yes");
    EXPECT_TRUE(pressed.empty());
    Keys({KeyCode::Right});
    EXPECT_EQ(Focused(), "No");
    Keys({KeyCode::Tab});
    EXPECT_EQ(Focused(), "Close");
    Keys({KeyCode::BackTab});
    Keys({KeyCode::Space});
    EXPECT_EQ(pressed, Names{"No"});
    // A button that can no longer be pressed loses the focus to the first one.
    buttons["No"]->interactable = false;
    Keys({});
    EXPECT_EQ(Focused(), "Yes");
    // The pointer hides it until the next key.
    Keys({}, true);
    EXPECT_EQ(Focused(), "-");
}

TEST_F(KeyFocusTest, EscapePressesTheCloseButtonAndGoesNoFurtherElseItIsTheGamesKey) {
    focus.SetScope({panel, buttons["Close"], false});
    Keys({KeyCode::Escape});
    EXPECT_EQ(pressed, Names{"Close"});
    EXPECT_FALSE(engine.input().KeyReleased(KeyCode::Escape));
    focus.SetScope({panel, nullptr, false});
    Keys({KeyCode::Escape});
    EXPECT_EQ(pressed, Names{"Close"});
    EXPECT_TRUE(engine.input().KeyReleased(KeyCode::Escape));
    // With no scope the keys reach no button at all.
    focus.SetScope({});
    Keys({KeyCode::Tab});
    Keys({KeyCode::Enter});
    EXPECT_EQ(pressed, Names{"Close"});
    EXPECT_TRUE(engine.input().KeyReleased(KeyCode::Enter));
}

TEST_F(KeyFocusTest, OverTheBoardArrowsSwipeAndOnlyTabShowsTheFocus) {
    focus.SetScope({panel, nullptr, true});
    EXPECT_FALSE(focus.TakesArrows());
    Keys({KeyCode::Left});
    Keys({KeyCode::Enter});
    EXPECT_EQ(Focused(), "-");
    EXPECT_TRUE(engine.input().KeyReleased(KeyCode::Enter));
    Keys({KeyCode::Tab});
    EXPECT_EQ(Focused(), "Yes");
    Keys({KeyCode::Right});
    EXPECT_EQ(Focused(), "Yes");
    Keys({KeyCode::Enter});
    EXPECT_EQ(pressed, Names{"Yes"});
    focus.SetScope({panel, nullptr, false});
    EXPECT_TRUE(focus.TakesArrows());
}
