// Interface layout: anchors, pivot and size inside the parent, the canvas scaler, node scales.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

using namespace sg;

namespace {

// Tests layout from a single RectTransform inside a given parent, through the canvas scale factor,
// up to whole canvases. The scene tests build widgets under a canvas, pass the screen size to
// LayOutInterface and look up the resulting items by node or by HitTest. Rectangles are given by
// their lower-left corner with y growing upwards, and this helper compares them with a small
// tolerance because scaling may round. LayOutInterface receives only the screen size, so the scene
// must be built before the call.
void ExpectRect(Rect expected, Rect actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.width, actual.width, 1e-3f);
    EXPECT_NEAR(expected.height, actual.height, 1e-3f);
}

struct RectCase {
    const char* what;
    // Anchors are fractions of the parent and the pivot is a fraction of the widget itself. The
    // size is added to the span between the anchors, so it is the full size only when the anchors
    // coincide.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // inside a parent at (100, 200) of 400 x 800
};

}  // namespace

TEST(RectTransformTest, LaysOutInsideItsParent) {
    const Rect parent{100, 200, 400, 800};
    // For the first row the anchor point is (100 + 200, 200 + 400) = (300, 600); taking off half
    // of 100 x 50 gives the corner (250, 575). In the margin row the anchors span 400 x 800, and a
    // size of -20 leaves 380 x 780, centred, so 10 units stay free on each side.
    const RectCase cases[] = {
        {"centred, fixed size",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {250, 575, 100, 50}},
        {"centred and moved",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, -20},
         {100, 50},
         {260, 555, 100, 50}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {100, 50},
         {120, 920, 100, 50}},
        {"bottom-right, pivot bottom-right",
         {1, 0},
         {1, 0},
         {1, 0},
         {0, 0},
         {100, 50},
         {400, 200, 100, 50}},
        {"stretched over the parent",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {100, 200, 400, 800}},
        {"stretched with a 10-unit margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {110, 210, 380, 780}},
        {"a band along the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 120}, {100, 880, 400, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This node stands alone without an engine or a scene, as RectIn is handed the parent
        // rectangle directly.
        auto node = Node::Create("w");
        auto* rt = node->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        ExpectRect(c.expected, rt->RectIn(parent));
    }
}

TEST(CanvasScalerTest, BlendsWidthAndHeightMatches) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    // 0 matches the width, 540 / 1080 = 0.5, and 1 matches the height, 1200 / 1920 = 0.625.
    scaler.matchWidthOrHeight = 0;
    EXPECT_NEAR(0.5f, scaler.ScaleFactor({540, 1200}), 1e-5f);  // by width only
    scaler.matchWidthOrHeight = 1;
    EXPECT_NEAR(0.625f, scaler.ScaleFactor({540, 1200}), 1e-5f);  // by height only
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(1.f, scaler.ScaleFactor({1080, 1920}), 1e-5f);
    EXPECT_NEAR(2.f, scaler.ScaleFactor({2160, 3840}), 1e-5f);
    // The blend is geometric: the square root of 2 * 0.5 is 1, while a plain average would give
    // 1.25.
    EXPECT_NEAR(1.f, scaler.ScaleFactor({2160, 960}), 1e-5f);  // 2x and 0.5x meet in the middle
}

// Expand takes the smaller of the two ratios and Shrink the larger. For 1170 x 2532 these are
// 1.083 by width and 1.319 by height.
TEST(CanvasScalerTest, ExpandKeepsTheWholeReferenceOnAnyShapeAndShrinkFillsIt) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    struct Case {
        const char* mode;
        Vec2 screen;
        float factor;
    };
    for (const Case& c :
         {Case{"Expand", {1170, 2532}, 1170 / 1080.f},  // a tall phone: by width
          Case{"Expand", {1536, 2048}, 2048 / 1920.f},  // a tablet: by height
          Case{"Expand", {540, 960}, 0.5f}, Case{"Shrink", {1170, 2532}, 2532 / 1920.f},
          Case{"Shrink", {1536, 2048}, 1536 / 1080.f}}) {
        scaler.screenMatchMode = c.mode;
        EXPECT_NEAR(c.factor, scaler.ScaleFactor(c.screen), 1e-5f) << c.mode;
        // The smaller ratio keeps the scaled reference on the screen: at 1170 x 2532 it measures
        // 1170 x 2080. With Shrink one side may stick out, so it is left out here.
        if (scaler.screenMatchMode == "Expand") {
            EXPECT_LE(1080 * c.factor, c.screen.x + 1e-3f);
            EXPECT_LE(1920 * c.factor, c.screen.y + 1e-3f);
        }
    }
}

struct LayoutTest : ::testing::Test {
    Engine engine{WallClock::Virtual(0)};
    Node* canvas = nullptr;

    void SetUp() override {
        canvas = engine.activeScene().CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();  // 1080 x 1920, blended
    }
    // The anchors keep their defaults, which centre the widget, so position is the offset from the
    // parent's centre. The Image is what lets HitTest find the widget.
    static Node* Widget(Node* parent, const char* name, Vec2 size, Vec2 position = {}) {
        Node* node = parent->CreateChild(name);
        auto* rt = node->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        node->AddComponent<Image>();
        return node;
    }
    // The result points into items and is valid only as long as that vector is. Null means the
    // node was not laid out.
    static const UiItem* Find(const std::vector<UiItem>& items, const Node* node) {
        for (const auto& item : items)
            if (item.node == node) return &item;
        return nullptr;
    }
};

TEST_F(LayoutTest, CanvasUnitsScaleToTheScreen) {
    Node* panel = Widget(canvas, "Panel", {540, 960});
    Node* badge = Widget(panel, "Badge", {100, 100}, {100, 0});
    const auto items = LayOutInterface({540, 960});  // half the reference size
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].node, canvas);
    ExpectRect({0, 0, 540, 960}, items[0].rect);
    // The panel's 540 x 960 units become 270 x 480 pixels around the screen centre (270, 480).
    ExpectRect({135, 240, 270, 480}, Find(items, panel)->rect);
    // The badge's offset of 100 units is 50 pixels, so its centre is (320, 480), and half of its
    // 50 pixels comes off each way.
    ExpectRect({295, 455, 50, 50}, Find(items, badge)->rect);
    EXPECT_NEAR(0.5f, Find(items, badge)->scale, 1e-5f);
}

TEST_F(LayoutTest, ANodeScaleShrinksItAndItsChildrenAboutThePivot) {
    Node* panel = Widget(canvas, "Panel", {400, 400});
    Node* child = Widget(panel, "Child", {200, 200}, {100, 100});
    panel->SetLocalScale({0.5f, 0.5f, 1});
    const auto items = LayOutInterface({1080, 1920});
    // The panel shrinks to 200 x 200 around the screen centre (540, 960).
    ExpectRect({440, 860, 200, 200}, Find(items, panel)->rect);
    // The parent's scale also halves the child's offset: its centre moves to (590, 1010) and its
    // size becomes 100 x 100.
    ExpectRect({540, 960, 100, 100}, Find(items, child)->rect);
    EXPECT_NEAR(0.5f, Find(items, child)->scale, 1e-5f);
}

TEST_F(LayoutTest, InactiveNodesAndWorldNodesAreLeftOut) {
    Node* hidden = Widget(canvas, "Hidden", {100, 100});
    // Active in itself, but it must go with its hidden parent.
    Widget(hidden, "UnderHidden", {10, 10});
    hidden->SetActive(false);
    // Nodes with no canvas above them are not part of the interface.
    engine.activeScene().CreateRoot("World")->CreateChild("Piece");
    const auto items = LayOutInterface({1080, 1920});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].node, canvas);
}

TEST_F(LayoutTest, CanvasesDrawInSortingOrderAndHitsFindTheTopmost) {
    Node* top = engine.activeScene().CreateRoot("Top");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    Node* over = Widget(top, "Over", {200, 200});
    Node* under = Widget(canvas, "Under", {400, 400});
    Node* label = Widget(under, "Label", {100, 100}, {150, 150});
    const auto items = LayOutInterface({1080, 1920});
    EXPECT_EQ(items.back().node, over);  // the later canvas is drawn last

    EXPECT_EQ(HitTest(items, {540, 960})->node, over);
    // The point (690, 1110) lies beyond Over, which ends at (640, 1060), and inside both Label and
    // Under.
    EXPECT_EQ(HitTest(items, {540 + 150, 960 + 150})->node, label);  // child over its parent
    // (720, 780) is still inside Under, which spans 340 to 740 across and 760 to 1160 up, but
    // clear of Label and Over.
    EXPECT_EQ(HitTest(items, {540 + 180, 960 - 180})->node, under);
    EXPECT_EQ(HitTest(items, {10, 10}), nullptr);  // the canvas itself takes no hits
    // The items are not laid out again, so HitTest has to read this flag at the time of the call;
    // the hit then falls through to the canvas below.
    over->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitTest(items, {540, 960})->node, under);
}
