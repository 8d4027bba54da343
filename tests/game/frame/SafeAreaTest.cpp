// SafeArea: fitting a rectangle to the safe area, and the scrolling mode's one-time shift.
#include "FrameFixture.h"
#include "game/frame/SafeArea.h"

using namespace slidegate;
using slidegate::frametest::FrameFixture;

namespace {

struct SafeAreaTest : FrameFixture {
    void SetUp() override {
        FrameFixture::SetUp();
        // The rectangle is x, y, width and height with y counted from the bottom, so its top edge
        // is 100 + 1700 = 1800, and 1920 - 1800 leaves the 120.
        engine->screen().safeArea = {0, 100, 1080, 1700};  // 120 px notch at the top
    }
    // A canvas with a 1920-high reference, a safe-area rectangle, and one child.
    sg::Node* Build(bool withCanvas, bool scrolling) {
        auto root = sg::Node::Create("Canvas");
        if (withCanvas) {
            root->AddComponent<sg::Canvas>();
            root->AddComponent<sg::CanvasScaler>();
        }
        sg::Node* area = root->CreateChild("Area");
        area->AddComponent<sg::RectTransform>();
        area->CreateChild("Child")->AddComponent<sg::RectTransform>();
        // Set before AddRoot: the fitting is done by the time Build returns, with no frame run, so
        // the flag has to be in place when the tree joins the scene.
        area->AddComponent<SafeArea>()->isScrollingContent = scrolling;
        engine->activeScene().AddRoot(std::move(root));
        return engine->FindNode("Area");
    }
};

}  // namespace

TEST_F(SafeAreaTest, FitsTheRectangleToTheSafeArea) {
    sg::Node* area = Build(true, false);
    auto* rect = area->GetComponent<sg::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 100.f / 1920);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 1800.f / 1920);
    EXPECT_EQ(rect->sizeDelta(), (sg::Vec2{0, 0}));
}

TEST_F(SafeAreaTest, ScrollingModeShiftsChildrenDownOnceOnly) {
    sg::Node* area = Build(true, true);
    auto* child = area->Find("Child")->GetComponent<sg::RectTransform>();
    EXPECT_FLOAT_EQ(child->anchoredPosition().y, -120);
    // Lowers the top edge to 1700, a gap of 220. The child staying at -120 shows that the shift is
    // neither repeated nor corrected to the new gap.
    engine->screen().safeArea = {0, 100, 1080, 1600};
    area->GetComponent<sg::RectTransform>()->NotifyDimensionsChanged();
    EXPECT_FLOAT_EQ(child->anchoredPosition().y, -120);
}

TEST_F(SafeAreaTest, DoesNothingWithoutACanvas) {
    sg::Node* area = Build(false, true);
    EXPECT_FLOAT_EQ(area->Find("Child")->GetComponent<sg::RectTransform>()->anchoredPosition().y,
                    0);
    // Still the empty rectangle: without a canvas the safe area is not even recorded.
    EXPECT_EQ(area->GetComponent<SafeArea>()->lastSafeArea, (sg::Rect{}));
}
