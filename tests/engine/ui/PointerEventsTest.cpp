// Pointer presses reach the topmost widget's button: press and release on it is one click; a
// held pointer that moves drags the nearest drag handler and no longer clicks.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace sg;

namespace {

// Records what a drag handler is told.
class Recorder : public Component, public DragHandler {
  public:
    // Kept in arrival order, so one comparison checks which calls came, how many and in what
    // sequence.
    std::vector<std::string> calls;
    Vec2 endDelta, endAt;
    void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
    void OnBeginDrag(const PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(const PointerEventData& data) override {
        calls.push_back("end");
        endDelta = data.delta;
        endAt = data.position;
    }
};

// Each test gets a fresh engine on a virtual clock and one button of 300 by 120 on a canvas. Time
// moves only when Pointer runs a frame.
struct PointerEventsTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        engine.GetSystem<PointerEvents>();
        Node* canvas = engine.activeScene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        button = AddButton(canvas, {300, 120});
        // The count runs through the whole test and is not reset between taps, so later checks
        // expect running totals.
        button->onClick.Add([this] { ++clicks; });
        // The button's label sits on it and lets presses through to the button.
        Node* label = button->node()->CreateChild("Label");
        label->AddComponent<Text>()->text = "PLAY";
    }
    static Button* AddButton(Node* parent, Vec2 size) {
        Node* node = parent->CreateChild("Button");
        node->AddComponent<RectTransform>()->SetSizeDelta(size);
        node->AddComponent<Image>();
        return node->AddComponent<Button>();
    }
    // Queues one input state and runs the one frame that reads it. Press, move and release come
    // from the difference between successive calls: two calls with true are one held pointer that
    // moved, not two presses.
    void Pointer(bool down, Vec2 at) {
        InputFrame frame;
        frame.pointerDown = down;
        frame.pointerPosition = at;
        engine.input().QueueFrame(frame);
        engine.Frame(1.0 / 60);
    }
    void Tap(Vec2 at) {
        Pointer(true, at);
        Pointer(false, at);
    }
};

// The point on the button from which the tests measure their offsets. Half the button's size is
// 150 by 60, so an offset of (140, 50) is still on it and (200, 0) is past its side.
constexpr Vec2 kCentre{540, 960};

}  // namespace

TEST_F(PointerEventsTest, ATapOnTheButtonOrItsLabelClicksOnce) {
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    Tap(kCentre + Vec2{140, 50});  // inside, near the corner
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(PointerEvents::ButtonAt(kCentre), button);
}

TEST_F(PointerEventsTest, PressesOutsideOrLeavingTheButtonDoNotClick) {
    Tap(kCentre + Vec2{200, 0});
    Pointer(true, kCentre);
    // Still down, so this is the same press carried 300 away, well past the half height of 60.
    Pointer(true, kCentre + Vec2{0, 300});
    Pointer(false, kCentre + Vec2{0, 300});  // released elsewhere
    Pointer(true, kCentre + Vec2{0, 300});
    Pointer(false, kCentre);  // pressed elsewhere
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEventsTest, AButtonThatIsNotInteractableOrHiddenRefusesClicks) {
    button->interactable = false;
    Tap(kCentre);
    // A direct call is refused too, so the rule does not depend on the pointer path.
    EXPECT_FALSE(button->Press());
    // Restored before hiding, so that the hidden node alone explains the next refusal.
    button->interactable = true;
    button->node()->SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(PointerEvents::ButtonAt(kCentre), nullptr);
    EXPECT_EQ(clicks, 0);
    button->node()->SetActive(true);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, AWidgetOnTopTakesThePressAwayFromTheButton) {
    Node* cover = engine.activeScene().CreateRoot("Dimmer");
    // Puts the cover above the fixture's canvas, whose order is left at its default.
    cover->AddComponent<Canvas>()->sortingOrder = 1;
    cover->AddComponent<Image>();  // covers the whole screen
    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    // The cover has no button of its own, and the lookup stops there instead of falling through to
    // the one below.
    EXPECT_EQ(PointerEvents::ButtonAt(kCentre), nullptr);
}

TEST_F(PointerEventsTest, AMovingPressDragsTheHandlerAboveTheButtonAndDoesNotClick) {
    // Sits on the canvas, the button's parent, so the drag has to be found by going up from the
    // pressed widget.
    auto* recorder = button->node()->parent()->AddComponent<Recorder>();
    // Under the drag threshold it is still a tap.
    Pointer(true, kCentre);
    Pointer(true, kCentre + Vec2{5, 0});
    Pointer(false, kCentre + Vec2{5, 0});
    EXPECT_EQ(clicks, 1);
    // The handler hears of the press even when it ends as a tap, but gets no begin or end.
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"down"});
    recorder->calls.clear();
    Pointer(true, kCentre);
    // This one move passes the threshold and gives both "begin" and the first "drag"; the next
    // move gives the second.
    Pointer(true, kCentre + Vec2{-30, 0});
    Pointer(true, kCentre + Vec2{-60, 0});
    Pointer(false, kCentre + Vec2{-60, 0});  // released at rest
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down", "begin", "drag", "drag", "end"}));
    // The delta covers the last frame only: the release is where the pointer already was, so it is
    // zero and not the 60 travelled.
    EXPECT_EQ(recorder->endDelta, (Vec2{0, 0}));
    EXPECT_EQ(recorder->endAt, (kCentre + Vec2{-60, 0}));
}
